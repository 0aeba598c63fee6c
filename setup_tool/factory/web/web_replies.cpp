/*
 * Cuts numbers and files out of the text of web pages. The readers work from the front: SplitAt
 * hands over the text before a separator and leaves the rest, so each step depends on what the
 * earlier ones have used up.
 */
#include "setup_tool/factory/web/web_replies.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace zenthra {
namespace {

struct FileListSyntax {
    std::string_view labelKey;
    char labelEnd;
    std::string_view contentKey;
    std::string_view entryEnd;
};

std::optional<std::vector<ListedFile>> ReadFileList(CText reply, const FileListSyntax& syntax)
{
    std::vector<ListedFile> files;
    while (reply.Contains(syntax.labelKey)) {
        reply.SplitAt(syntax.labelKey);
        // Checked before the entry is cut out, so that the file at the end of a shortened page is
        // refused instead of returned incomplete.
        if (!reply.Contains(syntax.entryEnd))
            return std::nullopt;
        ListedFile file{.label = reply.SplitAt(syntax.labelEnd), .content = reply.SplitAt(syntax.entryEnd)};
        file.label.Trim();
        file.content.SplitAt(syntax.contentKey);
        file.content.Trim();
        file.content.Replace("\n", "");
        // Line feeds must go first: "a\r\nb" becomes "a\rb" and then "a\r\nb" again. The other way
        // round, the line feeds just added would be removed.
        file.content.Replace("\r", "\r\n");
        files.push_back(std::move(file));
    }
    return files;
}

CText AfterWords(CText reply, int count)
{
    reply.Trim();
    while (count-- > 0)
        reply.SplitAt(' ');
    return reply;
}

/// Takes a number off the front of a list, with the character that ends it and `trailer` more.
CText TakeListItem(CText& list, char end, int trailer)
{
    CText item = list.SplitAt(end);
    item.Trim();
    // With end '<' and trailer 3, "17<br>18" yields "17"; of the remaining "br>18" three
    // characters are dropped, which leaves "18".
    list = list.Mid(trailer);
    list.Trim();
    return item;
}

std::vector<CText> ReadWaitingIds(const CText& reply, char end, int trailerOfCount)
{
    constexpr int kTrailerOfId = 3;
    CText list = AfterWords(reply, 2);
    const std::int32_t count = TakeListItem(list, end, trailerOfCount).ToInt();
    std::vector<CText> ids;
    // The count limits how many ids are taken, and an exhausted list ends the loop when the count
    // is too high. A count of zero or less gives no ids.
    while (std::ssize(ids) < count && !list.IsEmpty())
        ids.push_back(TakeListItem(list, end, kTrailerOfId));
    return ids;
}

} // namespace

std::optional<std::int32_t> ReadNextAvailableNumber(CText reply)
{
    reply.Trim();
    // Looked up before SplitAt uses up the text. A number after the key takes precedence; without
    // one, an empty search means that numbering starts at 1.
    const bool noRecords = reply.Contains(kNoRecords);
    reply.SplitAt("NextAvailableNo=");
    if (!reply.IsEmpty())
        return reply.ToLong();
    return noRecords ? std::optional(1) : std::nullopt;
}

std::optional<std::vector<ListedFile>> ReadFilesOfSerial(const CText& reply)
{
    return ReadFileList(reply, {"HardwareType=", '\n', "ParameterData=", "</P>"});
}

std::optional<std::vector<ListedFile>> ReadFilesOfAllHardware(const CText& reply)
{
    return ReadFileList(reply, {"FileName=", '\t', "Parameter=", "</p>"});
}

std::optional<std::int32_t> ReadHighestSessionId(CText reply)
{
    const std::string number = AfterWords(std::move(reply), 4).Str();
    std::int32_t highest = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, highest);
    // from_chars accepts a leading minus, so the first character must be a digit. "12a" fails
    // because reading stops before the end, and 2147483648 because it overflows.
    const bool plain = !number.empty() && std::isdigit(static_cast<unsigned char>(number[0]));
    if (!plain || error != std::errc() || stop != end || highest == std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return highest;
}

std::vector<CText> ReadWaitingSentIds(const CText& reply)
{
    return ReadWaitingIds(reply, '\n', 0);
}

std::vector<CText> ReadWaitingReceivedIds(const CText& reply)
{
    return ReadWaitingIds(reply, '<', 3);
}

} // namespace zenthra
