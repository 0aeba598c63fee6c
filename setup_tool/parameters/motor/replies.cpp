#include "setup_tool/parameters/motor/replies.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

namespace zenthra {
namespace {

constexpr std::string_view kTotal = "- Total";

bool IsWordCharacter(char ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) != 0;
}

/// Where a header stands as a word of its own, and not as a piece of a step; else the end of the text.
int FindHeader(const CText& text, const CText& header)
{
    for (int at = text.Find(header); at >= 0; at = text.Find(header, at + 1)) {
        if (!IsWordCharacter(text[at - 1]) && !IsWordCharacter(text[at + header.GetLength()]))
            return at;
    }
    return text.GetLength();
}

/// "P3.1=5" is an entry of the P table and "P.1=5" a single value, but "Px.1=5" is neither.
bool IsValueOf(TableId table, const CText& field)
{
    if (!field.Contains('='))
        return false;
    if (table == TableId::Singles)
        return field[1] == '.';
    return field[0] == LetterOf(table) && std::isdigit(static_cast<unsigned char>(field[1])) != 0;
}

} // namespace

std::vector<CText> DumpedValues(CText dump, TableId table)
{
    const std::size_t lastSeparator = dump.Str().find_last_of(",\r");
    dump = dump.Left(lastSeparator == std::string::npos ? 0 : static_cast<int>(lastSeparator));

    std::vector<CText> values;
    std::optional<int> previous;
    while (!dump.IsEmpty()) {
        CText field = dump.NextField();
        field.Trim();
        if (!IsValueOf(table, field))
            continue;
        // Values are taken by their place, so that one whose number is out of turn shows a lost line,
        // behind which every value would go to the entry before its own.
        if (table != TableId::Singles) {
            const int number = field.Mid(1).ToInt();
            if (previous && std::int64_t{number} != std::int64_t{*previous} + 1)
                return {};
            previous = number;
        }
        field.SplitAt('=');
        field.Trim();
        values.push_back(field);
    }
    return values;
}

CText WithoutStatusReports(CText listing)
{
    CText steps;
    while (listing.Contains('\n')) {
        const CText line = listing.SplitAt('\n');
        if (!line.StartsWith("Ux.") && !line.StartsWith("Uq."))
            steps += line + '\n';
    }
    return steps + listing;
}

CText ListingEnd(int motor)
{
    return FormatText("AA.%d", motor);
}

bool HasBothTotals(CText listing)
{
    listing.SplitAt(kTotal);
    listing.SplitAt(kTotal);
    return listing.Contains("END");
}

namespace {

/// The part of the reply to "?1000" that lists the programs of one kind, and the total of their steps
/// that ends it; none when the total is missing.
std::optional<std::pair<CText, int>> ProgramsPart(CText listing, ProgramKind kind)
{
    if (kind == ProgramKind::Ladder)
        listing.SplitAt("steps -");
    if (!listing.Contains(kTotal))
        return std::nullopt;
    CText part = listing.SplitAt(kTotal);
    CText total = listing.SplitAt('\n');
    total.Trim();
    if (total.IsEmpty() || std::isdigit(static_cast<unsigned char>(total[0])) == 0)
        return std::nullopt;
    return std::pair(part, total.ToInt());
}

bool IsHeaderLine(const CText& line, ProgramKind kind, int motor)
{
    const int number = line.Mid(1).ToInt();
    return number > 0 && line == ProgramHeader(kind, number, motor, Generation::Third);
}

bool IsWhole(const CText& listing, ProgramKind kind, int count, int motor)
{
    const auto part = ProgramsPart(listing, kind);
    if (!part)
        return false;
    CText lines = part->first;
    bool inProgram = false;
    int steps = 0;
    int headers = 0;
    while (!lines.IsEmpty()) {
        CText line = lines.SplitAt('\n');
        line.Trim();
        if (IsHeaderLine(line, kind, motor)) {
            inProgram = true;
            // The headers come in order, so that one that is missing shows as a number out of turn.
            if (headers < count && line == ProgramHeader(kind, headers + 1, motor, Generation::Third))
                ++headers;
        } else if (inProgram && !line.IsEmpty()) {
            ++steps;
        }
    }
    return headers == count && steps == part->second;
}

} // namespace

bool ListsEveryProgram(const CText& listing, int count, int motor)
{
    return IsWhole(listing, ProgramKind::Bank, count, motor) &&
           IsWhole(listing, ProgramKind::Ladder, count, motor);
}

std::vector<CText> SplitListing(CText listing, ProgramKind kind, int count, int motor)
{
    if (kind == ProgramKind::Ladder)
        listing.SplitAt("steps -");
    const CText part = listing.SplitAt(kTotal);

    // The motor may list more programs than are wanted, and the next of them ends the last one.
    std::vector<CText> headers;
    std::vector<int> starts;
    for (int number = 1; number <= CTableLayout::kMostBanks; ++number) {
        headers.push_back(ProgramHeader(kind, number, motor, Generation::Third));
        starts.push_back(FindHeader(part, headers.back()));
    }

    std::vector<CText> programs;
    for (int index = 0; index < count; ++index) {
        const int first = starts[index] + headers[index].GetLength();
        int end = part.GetLength();
        for (const int start : starts)
            end = start >= first ? std::min(end, start) : end;
        CText steps = part.Mid(first, end - first);
        steps.Trim();
        programs.push_back(headers[index] + "\r\n" + steps);
    }
    return programs;
}

} // namespace zenthra
