/*
 * Shows which parameter values give a wanted motor speed. The constructor builds the window and
 * connects its buttons, and the table has only its headings until the first calculation.
 * OnCalculate then reads the box and replaces all rows with those from SpeedTable.
 */
#include "setup_tool/shell/calculators/speed_calc_dialog.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/calculators/speed_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/dialogs/number_edit.h"
#include "setup_tool/shell/handler.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace zenthra {
namespace {

struct SpeedColumn {
    Translatable heading;
    int width;
};

// In the order of the texts that OnCalculate puts into a row. The column count follows from this
// array, so a new column needs an entry here and a text there.
constexpr SpeedColumn kSpeedColumns[] = {
    {OMBRIX_TEXT("chart", "Speed (pps)"), 110},
    {OMBRIX_TEXT("chart", "Speed Unit (pps)"), 110},
    {OMBRIX_TEXT("chart", "Resolution (ppr)"), 130},
    {OMBRIX_TEXT("chart", "Speed (rpm)"), 100},
};

} // namespace

CSpeedCalcDlg::CSpeedCalcDlg()
    : m_rpm(new CNumberEdit("rpm", NumberKind::Real, {{0, 3500}})), m_list(Named<QTreeWidget>("speedTable"))
{
    setObjectName("speedCalculator");
    setWindowTitle(Caption("chart", "Speed Calculator"));
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    auto* calculateButton = Named<QPushButton>("calculate", Caption("chart", "Calculate"));
    auto* closeButton = Named<QPushButton>("close", Caption("chart", "Close"));
    Connect(calculateButton, &QPushButton::clicked, this, &CSpeedCalcDlg::OnCalculate);
    Connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    SetUpList();

    auto* entry = new QHBoxLayout;
    entry->addWidget(Named<QLabel>("rpmLabel", Caption("chart", "Motor Speed (rpm):")));
    entry->addWidget(m_rpm);
    entry->addWidget(calculateButton);

    auto* column = new QVBoxLayout(this);
    column->addLayout(entry);
    column->addWidget(m_list);
    column->addWidget(closeButton, 0, Qt::AlignRight);
    calculateButton->setDefault(true);
    // Lets the first typed digit replace whatever the box holds.
    m_rpm->selectAll();
    resize(520, 480);
}

void CSpeedCalcDlg::SetUpList()
{
    // The rows have no children, so no space is kept for expanding them.
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(std::size(kSpeedColumns));
    for (int column = 0; column < m_list->columnCount(); ++column) {
        // The heading has to be set before the size hint is taken below, which measures it. A
        // translation wider than the listed width then widens its column.
        m_list->headerItem()->setText(column, Caption(kSpeedColumns[column].heading));
        m_list->setColumnWidth(
            column, std::max(kSpeedColumns[column].width, m_list->header()->sectionSizeHint(column)));
    }
}

void CSpeedCalcDlg::OnCalculate()
{
    // A speed that no motor runs at would leave a table that looks like an answer.
    if (!m_rpm->Read())
        return;
    // Comes after the check, so a refused entry leaves the previous table in place.
    m_list->clear();
    for (const SpeedRow& row : SpeedTable(m_rpm->Value())) {
        // The list takes ownership of the item, and the next clear deletes it. Four decimals make
        // visible how far the rounded value is from the wanted speed.
        m_list->addTopLevelItem(
            new QTreeWidgetItem({QString::number(row.value), QString::number(row.speedUnit),
                                 QString::number(row.resolution), QString::number(row.rpm, 'f', 4)}));
    }
}

} // namespace zenthra
