#include "common/text/script_syntax.h"

#include <algorithm>
#include <charconv>

namespace zenthra {
namespace {

constexpr std::string_view kWholeDigits = "0123456789";
constexpr std::string_view kQueryHeadLetters = "?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
/// The interpreter takes an operand that holds one of these for a query.
constexpr std::string_view kLettersOfQueries = "?KPSATkpsat";

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of(kWholeDigits) == std::string_view::npos;
}

/// What follows "Lp" on its line.
CText LoopHead(const CText& afterLp)
{
    CText head = afterLp.Str().substr(0, afterLp.Str().find('\r'));
    head.Trim();
    return head;
}

} // namespace

std::optional<std::int32_t> WholeNumber(std::string_view text)
{
    const bool signed_ = text.starts_with('+') || text.starts_with('-');
    if (!IsDigits(text.substr(signed_ ? 1 : 0)))
        return std::nullopt;
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::int32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

bool IsWholeNumber(std::string_view text)
{
    return WholeNumber(text).has_value();
}

bool HoldsQueryLetters(std::string_view text)
{
    return text.find_first_of(kLettersOfQueries) != std::string_view::npos;
}

bool IsQuery(std::string_view text)
{
    const std::string_view query = text.substr(0, text.find('&'));
    const std::size_t letters = std::min(query.find_first_not_of(kQueryHeadLetters), query.size());
    const std::string_view head = query.substr(0, letters);
    const std::size_t dot = query.find('.', letters);
    if (!HoldsQueryLetters(head) || head.find("sVar") != std::string_view::npos ||
        dot == std::string_view::npos)
        return false;
    const std::string_view number = query.substr(letters, dot - letters);
    const bool bitIsWhole = query.size() == text.size() || IsDigits(text.substr(query.size() + 1));
    return (number.empty() || IsDigits(number)) && IsDigits(query.substr(dot + 1)) && bitIsWhole;
}

LoopLine LoopLineAt(const CText& text)
{
    const CText count = LoopHead(text.Mid(2));
    if (count.IsEmpty())
        return LoopLine::End;
    const std::optional<std::int32_t> number = WholeNumber(count);
    return number && *number >= 0 ? LoopLine::Start : LoopLine::Fault;
}

bool OpensMotorBank(const CText& text)
{
    return text[0] == 'b' || (text[0] == 'B' && CText(text[2]).IsNumber());
}

bool LoopsAreWhole(const CText& script)
{
    int depth = 0;
    bool inMotorBlock = false;
    for (CText rest = script; !rest.IsEmpty();) {
        CText line = rest.SplitAt('\r');
        line.Trim();
        if (inMotorBlock) {
            inMotorBlock = !line.StartsWith("BankEnd");
        } else if (line.StartsWith("BankStart")) {
            inMotorBlock = true;
        } else if (OpensMotorBank(line)) {
            break;
        } else if (line.StartsWith("Lp")) {
            const LoopLine kind = LoopLineAt(line);
            depth += kind == LoopLine::Start ? 1 : -1;
            if (kind == LoopLine::Fault || depth < 0)
                return false;
        }
    }
    return depth <= 1;
}

} // namespace zenthra
