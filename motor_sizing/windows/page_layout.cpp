/*
 * Builds the widgets of a page from its description. The constructor sets up a grid of label,
 * editor and unit, to which AddRow adds one line for each field, and NewSidePanel puts the logo
 * and, on input pages, the help text beside it. Input editors report their focus events to the
 * page; result editors are read-only and do not.
 */
#include "motor_sizing/windows/indicator.h"
#include "motor_sizing/windows/maker.h"
#include "motor_sizing/windows/page.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zenthra {
namespace {

constexpr QSize kProductLogoSize(160, 56);
constexpr QSize kMakerLogoSize(160, 96);

// In digits of the font, and the same on all pages so that nothing jumps from tab to tab.
constexpr int kLabelDigits = 20;
constexpr int kEditorDigits = 20;
constexpr int kUnitDigits = 13;
constexpr int kHelpDigits = 30;

int DigitsWide(const QWidget& widget, int digits)
{
    return digits * widget.fontMetrics().horizontalAdvance('0');
}

} // namespace

CSizingPage::CSizingPage(const PageDescription& description, Worksheet& sheet,
                         std::function<void(QWidget*)> bringForward)
    : m_description(description), m_sheet(sheet), m_bringForward(std::move(bringForward))
{
    // Must come first: NewSidePanel derives the names of the logo and the help text from it.
    setObjectName(description.name);
    auto* columns = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    columns->addLayout(grid, 1);
    columns->addLayout(NewSidePanel());

    grid->setColumnMinimumWidth(0, DigitsWide(*this, kLabelDigits));
    grid->setColumnMinimumWidth(1, DigitsWide(*this, kEditorDigits));
    grid->setColumnMinimumWidth(2, DigitsWide(*this, kUnitDigits));
    grid->setColumnStretch(1, 1);
    for (const FieldDescription& field : description.fields)
        AddRow(field, *grid);
    // Rows count from 0, so rowCount() is the first row after the fields. It takes the spare
    // height and keeps the fields at the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

void CSizingPage::AddRow(const FieldDescription& field, QGridLayout& grid)
{
    Row row{.field = &field, .label = new QLabel, .unit = new QLabel};
    if (field.value) {
        row.editor = row.text = new QLineEdit;
        row.text->setAlignment(Qt::AlignRight);
        row.text->setReadOnly(m_description.role == PageRole::Result);
    } else {
        row.editor = m_models = NewModelList();
        // lineEdit() is null unless the list is editable, which NewModelList sees to.
        row.text = m_models->lineEdit();
    }
    row.editor->setObjectName(field.name);
    row.label->setObjectName(QString(field.name) + "Label");
    row.label->setBuddy(row.editor);
    row.unit->setObjectName(QString(field.name) + "Unit");

    // The size before the push is the next free line: 0 for the first field.
    const auto line = static_cast<int>(m_rows.size());
    grid.addWidget(row.label, line, 0);
    grid.addWidget(row.editor, line, 1);
    grid.addWidget(row.unit, line, 2);
    // The row is stored before the filter goes in, since eventFilter looks the editor up in
    // m_rows.
    m_rows.push_back(row);
    if (m_description.role == PageRole::Input)
        row.editor->installEventFilter(this);
}

QComboBox* CSizingPage::NewModelList()
{
    auto* list = new QComboBox;
    list->setEditable(true);
    // The positions in the list have to match kMotorModels, so a typed name must not become an
    // entry.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Completion could turn a typed name into that of a listed model.
    list->setCompleter(nullptr);
    for (const MotorModel& model : kMotorModels)
        list->addItem(model.name);
    // Comes only when the user picks an entry. A typed name reaches the worksheet through Take and
    // leaves the rotor inertia as it was.
    connect(list, &QComboBox::activated, this, [this](int index) { m_sheet.SelectMotor(index); });
    return list;
}

QLayout* CSizingPage::NewSidePanel()
{
    const bool input = m_description.role == PageRole::Input;
    auto* logo = new CIndicator1(input ? kProductLogoSize : kMakerLogoSize);
    logo->setObjectName(objectName() + "Logo");
    logo->SetImage(input ? "zenthra-logo.gif" : "velkoralogowww.gif");

    auto* panel = new QVBoxLayout;
    // Gives the panel its least width, also on result pages, which have no help text.
    panel->addStrut(DigitsWide(*this, kHelpDigits));
    if (input) {
        // Without an initial help text the page needs at least one field.
        m_help =
            new QLabel(m_description.initialHelp ? m_description.initialHelp : m_description.fields[0].help);
        m_help->setObjectName(objectName() + "Help");
        m_help->setWordWrap(true);
        m_help->setAlignment(Qt::AlignTop);
        m_help->setFixedWidth(DigitsWide(*this, kHelpDigits));
        panel->addWidget(m_help, 1);
    } else {
        logo->SetClickHandler(OpenMakerWebSite);
    }
    panel->addWidget(logo, 0, Qt::AlignRight | Qt::AlignBottom);
    return panel;
}

} // namespace zenthra
