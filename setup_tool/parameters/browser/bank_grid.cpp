/*
 * Shows one page of a longer program list in a grid of edit boxes and reports typing by index into
 * the whole list: with 15 as the first index, the third box reports 17.
 */
#include "setup_tool/parameters/browser/bank_grid.h"

#include "platform/qt/convert.h"
#include "setup_tool/shell/handler.h"

#include <QGridLayout>
#include <QPlainTextEdit>

namespace zenthra {

CBankGrid::CBankGrid(QWidget* parent) : QWidget(parent)
{
    constexpr int kColumns = 4;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(5);
    for (int index = 0; index < kCells; ++index) {
        auto* cell = m_cells[index] = new QPlainTextEdit(this);
        cell->setObjectName(QString("bank%1").arg(index + 1));
        cell->setTabChangesFocus(true);
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        grid->addWidget(cell, index / kColumns, index % kColumns);
        // onEdited must be set before the user can type, since calling an empty std::function
        // throws.
        Connect(cell, &QPlainTextEdit::textChanged, this,
                [this, cell, index] { onEdited(m_nFirst + index, FromWidgetText(cell->toPlainText())); });
    }
}

void CBankGrid::ShowPrograms(const std::vector<CText>& programs, int first)
{
    m_nFirst = first;
    int index = first;
    for (QPlainTextEdit* cell : m_cells) {
        // Without the blocker, setPlainText would emit textChanged, and filling the page would be
        // reported as the user's edits.
        const QSignalBlocker notTyped(cell);
        const bool exists = index < std::ssize(programs);
        cell->setPlainText(exists ? ToWidgetText(programs[index]) : QString());
        cell->setEnabled(exists);
        ++index;
    }
}

} // namespace zenthra
