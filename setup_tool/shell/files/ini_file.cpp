#include "setup_tool/shell/files/ini_file.h"

#include "platform/files.h"

#include <algorithm>
#include <sstream>

namespace zenthra {
namespace {

bool IsSectionHeader(const CText& line)
{
    return line.GetLength() > 2 && line.StartsWith("[") && line.EndsWith("]");
}

} // namespace

void CIniFile::Load(const std::filesystem::path& path)
{
    Clear();
    std::istringstream text(ReadTextFile(path).value_or(""));
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        m_lines.emplace_back(std::move(line));
    }
}

std::span<const CText> CIniFile::LinesOf(std::string_view section) const
{
    const auto header = std::find(m_lines.begin(), m_lines.end(), CText("[") + section + "]");
    if (header == m_lines.end())
        return {};
    return {header + 1, std::find_if(header + 1, m_lines.end(), IsSectionHeader)};
}

std::vector<CText> CIniFile::Keys(std::string_view section) const
{
    std::vector<CText> keys;
    for (const CText& line : LinesOf(section)) {
        if (const int end = line.Find(" = "); end >= 0)
            keys.push_back(line.Left(end));
    }
    return keys;
}

std::optional<CText> CIniFile::GetString(std::string_view section, std::string_view key) const
{
    const CText prefix = CText(key) + " = ";
    for (const CText& line : LinesOf(section)) {
        if (line.StartsWith(prefix))
            return line.Mid(prefix.GetLength());
    }
    return std::nullopt;
}

std::optional<std::int32_t> CIniFile::GetInt(std::string_view section, std::string_view key) const
{
    const std::optional<CText> value = GetString(section, key);
    return value ? std::optional(value->DecimalToInt()) : std::nullopt;
}

} // namespace zenthra
