/*
 * Moves numbers between the fields of a page and the worksheet. When the focus leaves an input
 * field, Take stores its text; when it enters one, OnFieldEntered checks the whole page and either
 * shows the stored values again or queues Read to report the bad field. The dialog also calls Read
 * itself before it uses the inputs.
 */
#include "motor_sizing/windows/page.h"

#include "motor_sizing/model/field_text.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace zenthra {
namespace {

/// A menu or another window only borrows the focus: the user has not finished with the field.
bool MovesBetweenControls(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
           event.reason() != Qt::MenuBarFocusReason;
}

} // namespace

void CSizingPage::Read()
{
    // The message and the focus changes below can bring on another Read; m_refusing makes that one
    // return at once.
    const Row* refused = m_refusing ? nullptr : TakeAll();
    if (!refused)
        return;
    const QScopedValueRollback refusing(m_refusing, true);
    m_bringForward(this);
    ShowMessage("Please enter a number.", {}, Icon::Warning);
    // Take left the worksheet alone when it refused the text, so the previous number is still
    // there to show.
    ShowValue(*refused);
    Focus(*refused);
}

void CSizingPage::ShowValues()
{
    // Comes before the rows, because a new index replaces the text of the list; ShowValue then
    // puts modelName back. Setting the index emits no activated signal, so SelectMotor does not
    // run.
    if (m_models)
        m_models->setCurrentIndex(m_sheet.motorIndex);
    for (const Row& row : m_rows)
        ShowValue(row);
}

void CSizingPage::ShowLabels()
{
    for (const Row& row : m_rows) {
        const FieldDescription& field = *row.field;
        row.label->setText(m_sheet.drive == DriveType::Belt ? field.label : field.screwLabel);
        row.unit->setText(m_sheet.units == UnitSystem::Metric ? field.unit.metric : field.unit.imperial);
    }
}

void CSizingPage::FocusField(double Worksheet::*value)
{
    for (const Row& row : m_rows) {
        if (row.field->value == value) {
            m_bringForward(this);
            Focus(row);
        }
    }
}

bool CSizingPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool entered = event->type() == QEvent::FocusIn;
    if (!entered && event->type() != QEvent::FocusOut)
        return false;

    // AddRow installs this filter only on editors that it has put in m_rows, so the search finds
    // one.
    const Row& row = *std::ranges::find(m_rows, watched, &Row::editor);
    if (entered)
        m_help->setText(row.field->help);
    if (!MovesBetweenControls(static_cast<QFocusEvent&>(*event)))
        return false;
    if (entered)
        OnFieldEntered();
    else
        Take(row);
    // The editor still has to handle its own focus event.
    return false;
}

void CSizingPage::OnFieldEntered()
{
    // A message box must not open in the middle of a change of focus.
    if (TakeAll())
        QTimer::singleShot(0, this, &CSizingPage::Read);
    else
        ShowValues();
}

bool CSizingPage::Take(const Row& row)
{
    const std::string text = row.text->text().toStdString();
    // The row without a number is the motor model, where any text will do.
    if (!row.field->value) {
        m_sheet.modelName = text;
        return true;
    }
    const std::optional<double> number = ParseField(text);
    if (number)
        m_sheet.*row.field->value = *number;
    return number.has_value();
}

const CSizingPage::Row* CSizingPage::TakeAll()
{
    for (const Row& row : m_rows) {
        if (!Take(row))
            return &row;
    }
    return nullptr;
}

void CSizingPage::ShowValue(const Row& row)
{
    const QString text =
        ToQString(row.field->value ? FormatField(m_sheet.*row.field->value) : m_sheet.modelName);
    // Setting the same text again would lose the cursor position and the selection.
    if (text == row.text->text())
        return;
    row.text->setText(text);
    // Of a number that is too long for its field, the leading digits are the ones to see.
    row.text->setCursorPosition(0);
}

void CSizingPage::Focus(const Row& row)
{
    row.editor->setFocus();
    row.text->selectAll();
}

} // namespace zenthra
