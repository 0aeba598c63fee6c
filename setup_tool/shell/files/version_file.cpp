#include "setup_tool/shell/files/version_file.h"

#include "platform/folders.h"
#include "platform/prompt.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/files/text_file.h"

namespace zenthra {
namespace {

constexpr const char* kVersionFileName = "VersionMan.ini";

CText ReadTrimmedLine(CTextFile& file)
{
    CText line = file.ReadLine();
    line.Trim();
    return line;
}

} // namespace

VersionLists LoadVersionLists()
{
    CTextFile file;
    if (const auto path = FindFile(kVersionFileName); !path || !file.ReadAll(*path)) {
        ShowMessage(LoadString(IDS_VERSION_FILE_MISSING));
        return {};
    }
    if (!file.ReadLine().Contains("Zenthra"))
        return {};

    VersionLists lists;
    // Reading skips empty lines, so after an empty family list this is already the next heading.
    CText line = ReadTrimmedLine(file);
    if (!line.Contains("Velkora"))
        lists.family = line;
    while (!line.IsEmpty() && !line.Contains("Velkora"))
        line = ReadTrimmedLine(file);
    lists.vendor = ReadTrimmedLine(file);
    return lists;
}

void SaveVersionLists(const VersionLists& lists)
{
    const CTextFile file{
        FormatText("ZenthraVer\r\n%s\r\nVelkoraVer\r\n%s\r\n \r\n", lists.family, lists.vendor)};
    const std::filesystem::path path = DataPath(kVersionFileName);
    if (!file.WriteAll(path))
        ShowMessage(FormatString(IDS_FILE_NOT_OPENED, path.string()), {}, Icon::Warning);
}

} // namespace zenthra
