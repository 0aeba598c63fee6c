#pragma once

// Looks for the time-out value where the user would see it or a file would keep it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zenthra {

/// Where the time-out value turned up, how often, and the text round the last of them.
struct Sighting {
    std::string place;
    std::string text;
    int count = 1;
};

/// Whether `text` holds -99999999 as a number of its own, not as the start of a longer one.
bool HoldsTimeOut(std::string_view text);
/// As HoldsTimeOut(), and also as the bytes of a 32-bit integer or a double, as binary files keep it.
bool HoldsTimeOutInAnyForm(std::string_view bytes);

/// In the texts of every visible window and control: edits, labels, buttons, lists, tables, trees and tabs.
std::vector<Sighting> TimeOutsShown();
/// Those of `now` that were not in `before`, or are there more often.
std::vector<Sighting> NewSightings(const std::vector<Sighting>& before, const std::vector<Sighting>& now);
/// In the files under the folders.
std::vector<Sighting> TimeOutsSaved(const std::vector<std::filesystem::path>& folders);

/// What is written under some folders from now on: files that are new or replaced, and what is added to those
/// that grow in place, as logs do. What they held already is not looked at.
class CWrites {
public:
    explicit CWrites(std::vector<std::filesystem::path> folders);

    std::vector<Sighting> TimeOuts() const;

private:
    struct State {
        std::uintmax_t inode;
        std::uintmax_t size;
        std::filesystem::file_time_type modified;
    };
    static std::map<std::filesystem::path, State> StatesIn(const std::vector<std::filesystem::path>& folders);

    const std::vector<std::filesystem::path> m_folders;
    const std::map<std::filesystem::path, State> m_before;
};

void PrintTo(const Sighting& sighting, std::ostream* stream);

} // namespace zenthra
