#pragma once

// Looks for the time-out value where the user would see it or a file would keep it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zenthra {

/// Where the time-out value turned up, and the text round it.
struct Sighting {
    std::string place;
    std::string text;

    auto operator<=>(const Sighting&) const = default;
};

/// Whether `text` holds -99999999 as a number of its own, not as the start of a longer one.
bool HoldsTimeOut(std::string_view text);
/// As HoldsTimeOut(), and also as the bytes of a 32-bit integer or a double, as binary files keep it.
bool HoldsTimeOutInAnyForm(std::string_view bytes);

/// In the texts of every visible window and control: edits, labels, buttons, lists, tables, trees and tabs.
std::vector<Sighting> TimeOutsShown();
/// In the files under `folder`, and in the program's profile.
std::vector<Sighting> TimeOutsSaved(const std::filesystem::path& folder);

void PrintTo(const Sighting& sighting, std::ostream* stream);

} // namespace zenthra
