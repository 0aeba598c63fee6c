#pragma once

#include <string_view>

namespace zenthra {

/// Asks the user for a printer and prints plain text on it, wrapped at the page's edge. A job that fails is
/// aborted and reported. GUI thread.
void PrintText(std::string_view text);

} // namespace zenthra
