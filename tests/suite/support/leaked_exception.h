#pragma once

#include <algorithm>
#include <string_view>

namespace zenthra {

/// A handler shows whatever is thrown at it. This tells a bad index or the like from a message for the user.
inline bool IsLibraryException(std::string_view message)
{
    constexpr std::string_view kMarks[] = {
        "std::", "::at", "basic_string", "vector::", "bad optional", "bad_", "filesystem error"};
    return std::ranges::any_of(
        kMarks, [&](std::string_view mark) { return message.find(mark) != std::string_view::npos; });
}

} // namespace zenthra
