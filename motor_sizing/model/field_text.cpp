/*
 * Converts between the doubles of the worksheet and the text of a field, so that ParseField
 * accepts what FormatField writes for a finite number.
 */
#include "motor_sizing/model/field_text.h"

#include "common/text/text.h"

#include <charconv>
#include <cmath>

namespace zenthra {

std::string FormatField(double value)
{
    // "-0" would be refused when it is read again.
    return FormatText("%.15g", value == 0 ? 0.0 : value).Str();
}

std::optional<double> ParseField(std::string_view text)
{
    constexpr std::size_t kLongestText = 31;
    CText trimmed(text.substr(0, kLongestText));
    trimmed.Trim();

    std::string_view number = trimmed;
    // from_chars takes no leading plus, so one is dropped here; "+-5" keeps its plus and is
    // refused.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.remove_prefix(1);
    double value = 0;
    const char* end = number.data() + number.size();
    const std::from_chars_result parsed = std::from_chars(number.data(), end, value);
    // "12 mm" stops before the end and is refused, as is 1e999.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value != 0 || trimmed.StartsWith("0") ? std::optional(value) : std::nullopt;
}

} // namespace zenthra
