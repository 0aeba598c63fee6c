#pragma once

// What the library writes for developers.

#include <span>
#include <string>
#include <string_view>

namespace zenthra {

/// Each value followed by a blank, and a line end.
std::string FormatRow(std::span<const double> values);

void WriteOutput(std::string_view text);

/// To the standard error, in debug builds only.
void WriteTrace(std::string_view text);

} // namespace zenthra
