/*
 * A line edit for one number of a given kind, with an optional range. Read() stores the entry and
 * complains to the user about a bad one, while Acceptable() makes the same tests silently.
 */
#include "setup_tool/shell/dialogs/number_edit.h"

#include "platform/qt/convert.h"

#include <cmath>

namespace zenthra {

CNumberEdit::CNumberEdit(const char* name, NumberKind kind, std::optional<NumberRange> range)
    : m_kind(kind), m_range(range)
{
    setObjectName(name);
    SetValue(0);
}

bool CNumberEdit::Read()
{
    const std::optional<double> number = NumberIn(*this, m_kind);
    if (!number) {
        ComplainOf(*this, NoNumberMessage(m_kind));
        return false;
    }

    m_value = *number;
    if (!InRange(m_value)) {
        // InRange() can fail only when there is a range, so m_range has a value here.
        ComplainOf(*this, OutOfRangeMessage(m_kind, *m_range));
        return false;
    }
    return true;
}

std::optional<double> CNumberEdit::Acceptable() const
{
    const std::optional<double> number = NumberIn(*this, m_kind);
    return number && InRange(*number) ? number : std::nullopt;
}

bool CNumberEdit::InRange(double number) const
{
    // A RoughReal is compared without its decimals: with a highest of 10, 10.9 passes as 10, but
    // 11 does not.
    const double checked = m_kind == NumberKind::RoughReal ? std::trunc(number) : number;
    return !m_range || (checked >= m_range->lowest && checked <= m_range->highest);
}

void CNumberEdit::SetValue(double value)
{
    m_value = value;
    setText(ToQString(NumberText(value)));
    setCursorPosition(0);
}

} // namespace zenthra
