#include "setup_tool/factory/records/k_file.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace zenthra {
namespace {

constexpr std::string_view kKFileFolderName = "KFile";

/// The value, and in `tail` the rest of its line from the comma that ended it: that is no parameter.
CText TakeHeaderValue(CText& text, std::string_view key, CText& tail)
{
    if (!text.Contains(key))
        return {};
    text.SplitAt(key);
    text.SplitAt('=');
    const std::string line = text.Str().substr(0, text.Str().find_first_of("\r\n"));
    const std::size_t comma = line.find(',');
    // Trimmed only once it is taken: an empty value must not swallow the next line.
    CText value = text.NextField();
    if (comma != std::string::npos) {
        tail = CText(line.substr(comma));
        text = text.Mid(static_cast<int>(line.size() - comma - 1));
    }
    value.TrimLeft();
    return value;
}

CText WithHeader(const KFile& file, const char* memoKey)
{
    return "%Hardware Version = " + file.hardwareVersion + file.tails.hardwareVersion +
           "\r\n%Software Version = " + file.softwareVersion + file.tails.softwareVersion + "\r\n" + memoKey +
           file.memo + file.tails.memo + "\r\n" + file.parameters;
}

CText InUpperCase(CText text)
{
    text.MakeUpper();
    return text;
}

CText PathInKFileFolder(const CText& name)
{
    return CText(kKFileFolderName) + '/' + name;
}

} // namespace

KFile ParseKFile(CText text)
{
    KFile file;
    file.hardwareVersion = TakeHeaderValue(text, "Hardware Version", file.tails.hardwareVersion);
    file.softwareVersion = TakeHeaderValue(text, "Software Version", file.tails.softwareVersion);
    file.memo = TakeHeaderValue(text, "Memo", file.tails.memo);
    text.TrimLeft();
    file.parameters = std::move(text);
    return file;
}

CText FormatKFile(const KFile& file)
{
    return WithHeader(file, "%Memo =");
}

CText FormatKFileForUpload(const KFile& file)
{
    return WithHeader(file, "%Memo = ");
}

CText VersionToken(std::string_view version)
{
    const auto startsWord = [](unsigned char byte) { return byte > 0x7F || std::isalnum(byte) != 0; };
    const std::string_view token(std::ranges::find_if(version, startsWord), version.end());
    return token.substr(0, token.find_first_of("\t "));
}

std::filesystem::path KFileFolder()
{
    std::filesystem::path folder = DataPath(kKFileFolderName);
    // A folder that cannot be made shows when a file is written.
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    return folder;
}

std::vector<CText> KFileNames()
{
    std::map<CText, CText> sorted;
    for (const std::filesystem::path& folder : {KFileFolder(), ShippedFolder() / kKFileFolderName}) {
        for (const std::filesystem::path& entry : ListFolder(folder)) {
            if (InUpperCase(entry.extension().string()) == kKFileExtension)
                sorted.emplace(InUpperCase(entry.stem().string()), entry.stem().string());
        }
    }
    std::vector<CText> names;
    names.reserve(sorted.size());
    for (const auto& entry : sorted)
        names.push_back(entry.second);
    return names;
}

CText ConfinedFileName(std::string_view name)
{
    const std::string_view last = name.substr(name.find_last_of("/\\:") + 1);
    return IsPlainFileName(last) ? last : std::string_view();
}

std::optional<CText> ReadKFileText(std::string_view fileName)
{
    const CText name = ConfinedFileName(fileName);
    const auto path = name.IsEmpty() ? std::nullopt : FindFile(PathInKFileFolder(name));
    std::optional<CText> text = path ? ReadTextFile(*path) : std::nullopt;
    if (text) {
        text->Replace("\r\n", "\n");
        text->Replace("\r", "\n");
        text->Replace("\n", "\r\n");
    }
    return text;
}

bool WriteKFileText(std::string_view fileName, const CText& text)
{
    const CText name = ConfinedFileName(fileName);
    return !name.IsEmpty() && ReplaceFile(DataPath(PathInKFileFolder(name)), text);
}

} // namespace zenthra
