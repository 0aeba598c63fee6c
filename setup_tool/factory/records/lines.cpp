#include "setup_tool/factory/records/lines.h"

#include <algorithm>

namespace zenthra {

std::vector<CText> SplitAndTrim(std::string_view text, std::string_view separators)
{
    std::vector<CText> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        CText piece = text.substr(start, end - start);
        piece.Trim();
        if (!piece.IsEmpty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::vector<CText> LinesWithEnds(std::string_view text)
{
    std::vector<CText> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::size_t behind = end + (text.substr(end, 2) == "\r\n" ? 2 : end < text.size() ? 1 : 0);
        lines.emplace_back(text.substr(start, behind - start));
        start = behind;
    }
    return lines;
}

bool EndsLine(std::string_view text)
{
    return text.empty() || text.ends_with('\n') || text.ends_with('\r');
}

bool IsAllDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace zenthra
