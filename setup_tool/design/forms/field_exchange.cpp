#include "setup_tool/design/forms/field_exchange.h"

#include "platform/qt/convert.h"
#include "setup_tool/shell/dialogs/number_entry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

namespace zenthra {
namespace {

template <class Number>
constexpr NumberKind kKindOf = std::is_integral_v<Number> ? NumberKind::Integer : NumberKind::Real;

template <class Number>
auto NumberPuller(const QLineEdit* edit, Number& value)
{
    return [edit, &value] {
        // What the user cannot change only shows the member; reading it back could lose digits, or find it
        // blank where a value is unknown.
        if (edit->isReadOnly())
            return CText();
        const std::optional<double> number = NumberIn(*edit, kKindOf<Number>);
        value = static_cast<Number>(number.value_or(value));
        return number ? CText() : NoNumberMessage(kKindOf<Number>);
    };
}

void ShowText(QLineEdit& edit, const CText& text)
{
    if (edit.text() == ToQString(text))
        return;
    edit.setText(ToQString(text));
    edit.setCursorPosition(0);
}

template <class Number>
auto NumberPusher(QLineEdit* edit, const Number& value)
{
    return [edit, &value] {
        if (NumberIn(*edit, kKindOf<Number>) != value)
            ShowText(*edit, NumberText(value));
    };
}

} // namespace

void CFieldExchange::Bind(QLineEdit* edit, double& value)
{
    m_fields.push_back({edit, NumberPuller(edit, value), NumberPusher(edit, value)});
}

void CFieldExchange::Bind(QLineEdit* edit, std::int32_t& value)
{
    m_fields.push_back({edit, NumberPuller(edit, value), NumberPusher(edit, value)});
}

void CFieldExchange::Bind(QLineEdit* edit, CText& text)
{
    Add(
        edit, [edit, &text] { text = edit->text().toStdString(); }, [edit, &text] { ShowText(*edit, text); });
}

void CFieldExchange::Bind(QPlainTextEdit* edit, CText& text)
{
    const auto pull = [edit, &text] {
        if (!edit->isReadOnly())
            text = FromWidgetText(edit->toPlainText());
    };
    Add(edit, pull, [edit, &text] {
        if (const QString shown = ToWidgetText(text); edit->toPlainText() != shown)
            edit->setPlainText(shown);
    });
}

void CFieldExchange::Bind(QLabel* label, CText& text)
{
    Add(
        label, [] {}, [label, &text] { label->setText(ToQString(text)); });
}

void CFieldExchange::Bind(QSlider* slider, std::int32_t& position)
{
    Add(
        slider, [slider, &position] { position = slider->value(); },
        [slider, &position] { slider->setValue(position); });
}

void CFieldExchange::BindText(QComboBox* list, CText& text)
{
    const auto pull = [list, &text] {
        if (list->isEditable() || list->currentIndex() >= 0)
            text = list->currentText().toStdString();
    };
    Add(list, pull, [list, &text] {
        list->setCurrentIndex(list->findText(ToQString(text)));
        list->setEditText(ToQString(text));
    });
}

bool CFieldExchange::Pull()
{
    const Field* wrong = nullptr;
    CText complaint;
    for (const Field& field : m_fields) {
        if (CText text = field.pull(); !text.IsEmpty()) {
            Push(field.control);
            wrong = &field;
            complaint = std::move(text);
        }
    }
    if (wrong)
        ComplainOf(*static_cast<QLineEdit*>(wrong->control), complaint);
    return !wrong;
}

bool CFieldExchange::PullQuietly(const QObject* control)
{
    return std::ranges::find(m_fields, control, &Field::control)->pull().IsEmpty();
}

void CFieldExchange::Push() const
{
    for (const Field& field : m_fields)
        Push(field.control);
}

void CFieldExchange::Push(const QObject* control) const
{
    const Field& field = *std::ranges::find(m_fields, control, &Field::control);
    const QSignalBlocker quiet(field.control);
    field.push();
}

void CFieldExchange::Add(QObject* control, const std::function<void()>& pull,
                         const std::function<void()>& push)
{
    const auto pullWithoutComplaint = [pull] {
        pull();
        return CText();
    };
    m_fields.push_back({control, pullWithoutComplaint, push});
}

void CFieldExchange::CheckOnly(QButtonGroup& group, int id)
{
    // An exclusive group would not let go of its last checked button.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons())
        button->setChecked(group.id(button) == id);
    group.setExclusive(true);
}

} // namespace zenthra
