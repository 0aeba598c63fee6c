#pragma once

// Numbers as they stand in the fields of the pages.

#include <optional>
#include <string>
#include <string_view>

namespace zenthra {

/// Up to 15 significant digits.
std::string FormatField(double value);

/// One decimal number between optional blanks and tabs, in the first 31 characters. A zero has to start with
/// the digit 0.
std::optional<double> ParseField(std::string_view text);

} // namespace zenthra
