/*
 * Derives the suite's folders from the environment and from where this code was loaded, and turns
 * names into paths below them. ResolveBelow() walks a name step by step and matches each step
 * against the entries that ListFolder() returns. DataPath() uses it to find a place for writing,
 * FindFile() to look for something that exists, with the data folder ahead of the shipped one.
 */
#include "platform/folders.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <strings.h>

namespace zenthra {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* belowHome)
{
    // An unset, empty or relative value is passed over in favour of the home folder.
    if (const char* chosen = std::getenv(variable); chosen && *chosen == '/')
        return chosen;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / belowHome;
}

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The entry of a folder with this name in any case, or where it would be.
fs::path EntryIgnoringCase(const fs::path& folder, const fs::path& name)
{
    // The exact spelling wins and saves the listing. Otherwise the first match in sorted order is
    // taken: "readme" finds "README" before "Readme".
    if (!Exists(folder / name)) {
        for (const fs::path& entry : ListFolder(folder)) {
            if (strcasecmp(entry.filename().c_str(), name.c_str()) == 0)
                return entry;
        }
    }
    return folder / name;
}

fs::path ResolveBelow(fs::path folder, std::string_view name)
{
    std::string relative(name);
    std::ranges::replace(relative, '\\', '/');
    // relative_path() drops a leading slash, so "\Data\a.txt" is still looked up below the folder.
    // A step that does not exist keeps its spelling, which lets the path of a new file come out.
    for (const fs::path& step : fs::path(relative).relative_path())
        folder = EntryIgnoringCase(folder, step);
    return folder;
}

} // namespace

fs::path DataFolder()
{
    return UserFolder("XDG_DATA_HOME", ".local/share") / "zenthra";
}

fs::path ConfigFolder()
{
    return UserFolder("XDG_CONFIG_HOME", ".config") / "Zenthra";
}

fs::path LibraryFolder()
{
    // Only the address matters: it lies in the module that contains this code, which dladdr() can
    // then name.
    static const char kInThisLibrary = 0;
    static const fs::path kFolder = ModulePath(&kInThisLibrary).parent_path();
    return kFolder;
}

fs::path ProgramFolder()
{
    // Libraries in /opt/suite/lib mean programs in /opt/suite/bin.
    return LibraryFolder().parent_path() / "bin";
}

fs::path ShippedFolder()
{
    return LibraryFolder().parent_path() / "share" / "zenthra";
}

fs::path ModulePath(const void* address)
{
    Dl_info module{};
    std::error_code ignored;
    return dladdr(address, &module) != 0 ? fs::weakly_canonical(module.dli_fname, ignored) : fs::path();
}

fs::path DataPath(std::string_view name)
{
    fs::path path = ResolveBelow(DataFolder(), name);
    // A folder that cannot be made shows when the file is written.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    return path;
}

std::optional<fs::path> FindFile(std::string_view name)
{
    for (const fs::path& folder : {DataFolder(), ShippedFolder()}) {
        if (fs::path path = ResolveBelow(folder, name); Exists(path))
            return path;
    }
    return std::nullopt;
}

std::vector<fs::path> ListFolder(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    // An error midway ends the loop, and the entries read until then are kept.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry);
         entry.increment(error))
        entries.push_back(entry->path());
    // The entries share their folder, so their texts sort as the paths would, and much faster.
    std::ranges::sort(entries, {},
                      [](const fs::path& entry) -> const std::string& { return entry.native(); });
    return entries;
}

bool IsPlainFileName(std::string_view name)
{
    // Taken as unsigned, since the bytes of non-ASCII UTF-8 could otherwise be negative and pass
    // for control characters.
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

} // namespace zenthra
