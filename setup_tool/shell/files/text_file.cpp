#include "setup_tool/shell/files/text_file.h"

#include "platform/files.h"

#include <algorithm>

namespace zenthra {
namespace {

/// A zero byte ends the text of its block of 100 bytes.
std::string WithoutPadding(std::string_view bytes)
{
    constexpr std::size_t kBlock = 100;
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += kBlock) {
        const std::string_view block = bytes.substr(start, kBlock);
        text += block.substr(0, block.find('\0'));
    }
    return text;
}

bool StartsToken(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

} // namespace

bool CTextFile::ReadAll(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = ReadFile(path);
    m_strText = DecodeText(WithoutPadding(bytes.value_or("")));
    m_strText.Replace("\r\n", "\n");
    m_strText.Replace("\n", "\r\n");
    return bytes.has_value();
}

bool CTextFile::WriteAll(const std::filesystem::path& path) const
{
    return ReplaceFile(path, m_strText);
}

CText CTextFile::ReadLine()
{
    const int end = m_strText.Find("\r\n");
    if (end < 0)
        return std::exchange(m_strText, {});
    CText line = m_strText.Left(end + 1);
    m_strText = m_strText.Mid(end + 1);
    m_strText.TrimLeft();
    return line;
}

CText CTextFile::NextToken()
{
    constexpr std::size_t kLongestToken = 10000;
    std::string_view rest = m_strText;
    rest.remove_prefix(std::ranges::find_if(rest, StartsToken) - rest.begin());

    const std::size_t end = std::min({rest.find("\r\n"), rest.find_first_of("\t, "), kLongestToken});
    CText token = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (rest.starts_with('\n'))
        rest.remove_prefix(1);
    m_strText = rest;
    return token;
}

CText CTextFile::ReadValue(std::string_view key)
{
    if (!m_strText.Contains(key))
        return {};
    m_strText.SplitAt(key);
    return NextToken();
}

} // namespace zenthra
