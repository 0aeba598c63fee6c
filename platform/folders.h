#pragma once

// Where files lie. Names are relative, take either kind of slash and match without regard to case.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zenthra {

/// $XDG_DATA_HOME/zenthra: whatever the suite writes.
std::filesystem::path DataFolder();

/// $XDG_CONFIG_HOME/Zenthra: the profiles and the port table.
std::filesystem::path ConfigFolder();

/// The folders of the installation, or of the build tree: libraries, programs and shipped data.
std::filesystem::path LibraryFolder();
std::filesystem::path ProgramFolder();
std::filesystem::path ShippedFolder();

/// The file of the library or program that holds an address.
std::filesystem::path ModulePath(const void* address);

/// Where to write a file of the data folder. The folders that lead to it are created.
std::filesystem::path DataPath(std::string_view name);

/// Where to read a file or folder: in the data folder, or else among the shipped files.
std::optional<std::filesystem::path> FindFile(std::string_view name);

/// The entries of a folder, sorted; none when it cannot be read.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

/// Whether a name from outside can only mean an entry of the folder that it is appended to.
bool IsPlainFileName(std::string_view name);

} // namespace zenthra
