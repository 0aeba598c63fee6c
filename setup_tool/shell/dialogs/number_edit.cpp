#include "setup_tool/shell/dialogs/number_edit.h"

#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/string_table.h"

#include <cmath>

namespace zenthra {
namespace {

struct NumberComplaints {
    Translatable noNumber;
    Translatable outOfRange;
};

constexpr NumberComplaints kIntegerComplaints{
    OMBRIX_TEXT("chart", "Please enter an integer."),
    OMBRIX_TEXT("chart", "Please enter an integer between %.0f and %.0f.")};
constexpr NumberComplaints kRealComplaints{
    OMBRIX_TEXT("chart", "Please enter a number."),
    OMBRIX_TEXT("chart", "Please enter a number between %.0f and %.0f.")};

} // namespace

CNumberEdit::CNumberEdit(const char* name, Kind kind, std::optional<Range> range)
    : m_kind(kind), m_range(range)
{
    setObjectName(name);
    SetValue(0);
}

bool CNumberEdit::Read()
{
    const bool integer = m_kind == Kind::Integer;
    const NumberComplaints& complaints = integer ? kIntegerComplaints : kRealComplaints;
    bool valid = false;
    const double number = integer ? text().toInt(&valid) : text().toDouble(&valid);
    if (!valid || !std::isfinite(number))
        return Complain(LoadString(complaints.noNumber));

    m_value = number;
    const double checked = m_kind == Kind::RoughReal ? std::trunc(number) : number;
    if (m_range && (checked < m_range->lowest || checked > m_range->highest))
        return Complain(FormatText(LoadString(complaints.outOfRange), m_range->lowest, m_range->highest));
    return true;
}

void CNumberEdit::SetValue(double value)
{
    m_value = value;
    setText(ToQString(FormatText("%.15g", value)));
    setCursorPosition(0);
}

bool CNumberEdit::Complain(std::string_view message)
{
    ShowMessage(message, {}, Icon::Warning);
    setFocus();
    selectAll();
    return false;
}

} // namespace zenthra
