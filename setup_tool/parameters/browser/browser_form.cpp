/*
 * Builds the controls of the motor browser and puts contents into them. AddMotor fills the tree,
 * SelectedNode tells which node is chosen, and ShowRows or ShowBankGrid switches the stacked pages
 * beside the tree. The buttons are only created, labelled and shown or hidden here; reacting to
 * them is left to the form's user. New list contents and a resized list both lead to
 * AutoSizeColumns, which works the widths out afresh from the cells.
 */
#include "setup_tool/parameters/browser/browser_form.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/form_view.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace zenthra {
namespace {

struct ListColumn {
    StringResource heading;
    // A pointer to the member to show, so that the headings, cells and widths can all follow the
    // order of kListColumns.
    CText ParameterRow::*text;
    /// It is not made narrower than this to fit the window.
    int wrapsBeyond = 100;
};

constexpr ListColumn kListColumns[] = {
    {IDS_COLUMN_DESCRIPTION, &ParameterRow::description, 190},
    {IDS_COLUMN_VALUE, &ParameterRow::value},
    {IDS_COLUMN_UNIT, &ParameterRow::unit},
    {IDS_COLUMN_MEMO, &ParameterRow::memo},
};

class CNodeItem final : public QTreeWidgetItem {
public:
    CNodeItem(const CText& label, const BrowserNode& node)
        : QTreeWidgetItem(QStringList(ToQString(label))), m_node(node)
    {
    }

    // Carried by the item itself, so that a selection leads straight back to its motor and group
    // without a lookup by label.
    const BrowserNode m_node;
};

} // namespace

CBrowserForm::CBrowserForm(QWidget* parent)
    : QWidget(parent), m_tree(Named<QTreeWidget>("tree", this)),
      m_pages(Named<QStackedWidget>("pages", this)), m_list(Named<QTableWidget>("list", this)),
      m_banks(Named<CBankGrid>("banks", this)),
      m_nextBanks(Named<QPushButton>("nextBanks", Caption("parameters", "Next 15 Banks"), this)),
      m_saveToFile(Named<QPushButton>("saveToFile", Caption("parameters", "Save To File"), this)),
      m_applyAll(Named<QPushButton>("applyAll", Caption("parameters", "Apply All"), this)),
      m_apply(Named<QPushButton>("apply", Caption("parameters", "Apply"), this))
{
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(14);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Both buttons start disabled, and nothing in the form enables them; its user has to.
    m_applyAll->setEnabled(false);
    m_apply->setEnabled(false);
    SetUpList();
    LayOut();
    DescribeControls();
    // Brings the form into its first state: an empty list in front, its columns sized and the
    // button for the banks hidden.
    ShowRows({});
}

void CBrowserForm::SetUpList()
{
    QStringList headings;
    for (const ListColumn& column : kListColumns)
        headings << Caption(column.heading);
    m_list->setColumnCount(std::ssize(kListColumns));
    m_list->setHorizontalHeaderLabels(headings);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 6);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setTabKeyNavigation(false);
    // The splitter can change the list's width while the form keeps its size, so the list's own
    // resize events are watched.
    m_list->installEventFilter(this);
}

void CBrowserForm::LayOut()
{
    m_pages->addWidget(m_list);
    m_pages->addWidget(m_banks);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_nextBanks, m_saveToFile, m_applyAll, m_apply}) {
        button->setMinimumWidth(std::max(100, button->sizeHint().width()));
        buttons->addWidget(button);
    }

    auto* right = new QWidget;
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins({});
    column->addWidget(m_pages);
    column->addLayout(buttons);

    auto* splitter = Named<QSplitter>("splitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    // Extra width goes to the right side when the window grows; the tree keeps its own.
    splitter->setStretchFactor(1, 1);
    (new QHBoxLayout(this))->addWidget(splitter);
}

void CBrowserForm::DescribeControls()
{
    Describe(*m_tree, {}, Caption(IDS_HELP_PARAMETER_TREE));
    Describe(*m_list, {}, Caption(IDS_HELP_PARAMETER_LIST));
    Describe(*m_banks, {}, Caption(IDS_HELP_BANK_GRID));
    Describe(*m_nextBanks, Caption(IDS_TIP_SECOND_BANKS), Caption(IDS_HELP_NEXT_BANKS));
    Describe(*m_saveToFile, Caption(IDS_TIP_SAVE_LIST), Caption(IDS_HELP_SAVE_LIST));
    Describe(*m_applyAll, Caption(IDS_TIP_APPLY_ALL), Caption(IDS_HELP_APPLY_ALL));
    Describe(*m_apply, Caption(IDS_TIP_APPLY_MOTOR), Caption(IDS_HELP_APPLY_MOTOR));
}

// The nodes must come parent first, with depths counted from 1 below the motor's node, and none
// more than one deeper than the node before it. The vector holds the path to the latest item, so
// cutting it to the node's depth leaves the parent last. For depths 1, 2, 1 the path is motor,
// first, second when the third node arrives; cut to one entry, it makes the third a child of the
// motor. A depth of 0 would leave no parent to take.
void CBrowserForm::AddMotor(int motor, const std::vector<TreeNode>& nodes, const CTreeJP& labels)
{
    std::vector<QTreeWidgetItem*> ancestors{new CNodeItem(FormatText("Motor%d", motor), {motor})};
    m_tree->addTopLevelItem(ancestors.front());
    for (const TreeNode& node : nodes) {
        auto* item = new CNodeItem(labels.GetLabel(node.group), {motor, node.group});
        ancestors.resize(node.depth);
        ancestors.back()->addChild(item);
        ancestors.push_back(item);
    }
}

std::optional<BrowserNode> CBrowserForm::SelectedNode() const
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // The cast relies on the tree holding CNodeItem objects only, which is what AddMotor puts
    // there.
    return static_cast<const CNodeItem*>(selected.front())->m_node;
}

void CBrowserForm::ShowRows(const std::vector<ParameterRow>& rows)
{
    m_list->setRowCount(0);
    m_list->setRowCount(std::ssize(rows));
    for (int position = 0; position < std::ssize(rows); ++position)
        SetRow(position, rows[position]);
    // Sizing has to wait until all rows are filled, because WidthOfTexts reads the item of each
    // cell, and a new row has none.
    AutoSizeColumns();
    m_pages->setCurrentWidget(m_list);
    m_nextBanks->hide();
}

void CBrowserForm::ShowRow(int position, const ParameterRow& row)
{
    SetRow(position, row);
    AutoSizeColumns();
}

void CBrowserForm::SetRow(int position, const ParameterRow& row)
{
    int index = 0;
    // The table owns its items and deletes the one that setItem replaces, so a row can be set
    // again at will.
    for (const ListColumn& column : kListColumns)
        m_list->setItem(position, index++, new QTableWidgetItem(ToQString(row.*column.text)));
}

void CBrowserForm::ShowBankGrid()
{
    m_pages->setCurrentWidget(m_banks);
    m_nextBanks->show();
}

// Changes the button's text and tip only; the programs on view change through
// CBankGrid::ShowPrograms.
void CBrowserForm::OfferPage(bool second)
{
    m_nextBanks->setText(Caption(second ? IDS_NEXT_BANKS : IDS_PREVIOUS_BANKS));
    m_nextBanks->setToolTip(Caption(second ? IDS_TIP_SECOND_BANKS : IDS_TIP_FIRST_BANKS));
}

bool CBrowserForm::eventFilter(QObject* /*list*/, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        AutoSizeColumns();
    // False lets the list handle the event as well. The watched object needs no check, since the
    // filter is installed on the list alone.
    return false;
}

int CBrowserForm::WidthOfTexts(int column) const
{
    constexpr int kNarrowest = 60;
    constexpr int kPadding = 15;
    const QFontMetrics metrics = m_list->fontMetrics();
    // The heading counts too, so an empty list still gets usable widths.
    int width = std::max(kNarrowest, m_list->horizontalHeader()->sectionSizeHint(column));
    for (int row = 0; row < m_list->rowCount(); ++row)
        width = std::max(width, metrics.horizontalAdvance(m_list->item(row, column)->text()) + kPadding);
    return width;
}

void CBrowserForm::AutoSizeColumns()
{
    std::array<int, std::size(kListColumns)> widths{};
    // Starts as the negative of the room for columns, with the scroll bar counted even while it is
    // hidden. Once the widths are added, a positive value is the number of pixels that do not fit.
    int excess = 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width() - m_list->width();
    for (int column = 0; column < std::ssize(widths); ++column) {
        widths[column] = WidthOfTexts(column);
        excess += widths[column];
    }
    // In a narrow window long texts wrap, so that they do not push the values out of sight.
    for (int column = 0; column < std::ssize(widths); ++column) {
        // Columns give up width from the left, each down to its limit. With widths 300, 120, 60,
        // 150 and an excess of 150, the first gives 110 and the second 20; the third is below its
        // limit and gives nothing, and the fourth gives the last 20. The lower bound of 0 keeps a
        // narrow column, or a negative excess, from widening anything. Excess left over after the
        // last column is reached by scrolling sideways.
        const int spare = std::max(0, std::min(excess, widths[column] - kListColumns[column].wrapsBeyond));
        m_list->setColumnWidth(column, widths[column] - spare);
        excess -= spare;
    }
    // Comes last, since the height of a wrapped text depends on the final column width.
    m_list->resizeRowsToContents();
}

} // namespace zenthra
