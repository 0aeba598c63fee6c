/*
 * Decides how long to wait for a reply and recognises it in the text that comes in. A
 * CAwaitedReply splits the expected pattern at '*' into a first and a second part, and the value
 * is what stands between them. The search for the first part must succeed before the second is
 * sought or the value read, because it may change the stored spelling to the one the motor used.
 */
#include "comm_server/protocol/framing.h"

#include "comm_server/protocol/ztl_checker.h"

namespace zenthra {
namespace {

using namespace std::chrono_literals;

constexpr auto kUsualTimeOut = 200ms;
constexpr auto kBankListingTimeOut = 500ms;
constexpr std::int32_t kHighestListedBank = 16;

/// Of the rows whose text a line holds, the last counts.
struct SlowReply {
    std::string_view text;
    std::chrono::milliseconds timeOut;
};

constexpr SlowReply kSlowReplies[] = {
    {"%100", 500ms}, {"?87", 1500ms}, {"?90", 1500ms}, {"?91", 1500ms},   {"?92", 1500ms},  {"?93", 1500ms},
    {"?94", 1500ms}, {"%84", 1500ms}, {"85", 1500ms},  {"?79", 1500ms},   {"?77", 1500ms},  {"?71", 1500ms},
    {"?R", 2000ms},  {"?N", 2000ms},  {"?P", 2000ms},  {"?1000", 2000ms}, {"?999", 2000ms},
};

bool ListsBank(CText line)
{
    // Banks up to 16 count, so "?16" is a listing and "?17" is not. The line is a copy because
    // NextField() consumes it.
    const CText bank = line.NextField();
    return bank[0] == '?' && bank.Mid(1).IsNumber() && bank.Mid(1).ToLong() <= kHighestListedBank;
}

/// Status replies come as "Ux" or "Uq" depending on the firmware. `awaited` becomes the spelling that came.
bool FindEitherSpelling(const CText& reply, CText& awaited, int start)
{
    if (reply.Find(awaited, start) >= 0)
        return true;
    if (!awaited.Contains('U'))
        return false;
    CText variant = awaited;
    // Without a 'q' to replace, the swap goes the other way: "Ux.1" is also sought as "Uq.1", and
    // "Uq.1" as "Ux.1".
    if (variant.Replace("q", "x") == 0)
        variant.Replace("x", "q");
    if (reply.Find(variant, start) < 0)
        return false;
    awaited = variant;
    return true;
}

/// Line ends and the blanks around the text do not count: motors end an echo as they please.
CText WithoutLineEnds(CText text)
{
    text.Replace("\r", "");
    text.Replace("\n", "");
    text.Trim();
    return text;
}

} // namespace

CText NormaliseLine(CText line)
{
    // Upper case comes first, so that "?k37.1" also loses its '?' and becomes "K37.1".
    line.MakeUpper();
    line.Replace("?K", "K");
    line.Trim();
    return line;
}

std::chrono::milliseconds ReplyTimeOut(CText line, std::optional<std::chrono::milliseconds> usual)
{
    line.TrimLeft();
    line.MakeUpper();
    // A bank listing keeps its 500 ms even when the caller gives a usual time-out. For other lines
    // that value replaces the table's: "?91.1" gets 1500 ms only without one.
    if (ListsBank(line))
        return kBankListingTimeOut;
    std::chrono::milliseconds timeOut = kUsualTimeOut;
    for (const SlowReply& slow : kSlowReplies) {
        if (line.Contains(slow.text))
            timeOut = slow.timeOut;
    }
    return usual.value_or(timeOut);
}

CAwaitedReply::CAwaitedReply(const CText& line, const CText& wait, std::int32_t motor, std::int32_t model)
    : m_echo(WithoutLineEnds(line)), m_second(wait), m_firstIsEcho(wait.Contains(line))
{
    m_second.Trim();
    m_awaitsTheLinesReply = m_second == "*";
    if (m_awaitsTheLinesReply) {
        // A line that names no motor and assigns nothing gets the motor appended, so "?99" for
        // motor 1 is matched as "?99.1".
        const bool unaddressed = !line.IsEmpty() && !line.Contains('.') && !line.Contains('=');
        const CText addressed = unaddressed ? line + '.' + CText(motor) : line;
        m_second = CZTLChecker::DeriveReplyPattern(addressed, motor, model) + '*';
    }
    m_second += '\r';
    // Determined before the split, so that "IN" or "OUT" counts in either part.
    m_hexadecimal = m_second.Contains("IN") || m_second.Contains("OUT");
    // "K37.1*" becomes the first part "K37.1" and the second "\r", so the answer ends at its line
    // end.
    m_first = m_second.SplitAt('*');
}

bool CAwaitedReply::FindFirstPart(const CText& reply)
{
    return !reply.IsEmpty() && FindEitherSpelling(reply, m_first, 0);
}

bool CAwaitedReply::FindSecondPart(const CText& reply)
{
    // The line end of an echo must not pass for the end of the answer.
    const int first = reply.Find(m_first);
    // For the echo "K37.1\r" the search starts at 6 and not at 5, past the echo's own '\r'.
    return first >= 0 &&
           FindEitherSpelling(reply, m_second, first + m_first.GetLength() + (m_firstIsEcho ? 1 : 0));
}

bool CAwaitedReply::IsAnswer(const CText& reply) const
{
    // A reply that is only the beginning of the line, such as "K3" for "K37.1", is a partial echo.
    // An empty reply counts as one too.
    return !m_echo.StartsWith(WithoutLineEnds(reply).Str());
}

std::int32_t CAwaitedReply::Value(CText reply) const
{
    reply.SplitAt(m_first);
    reply.Trim();
    CText value = reply.SplitAt(m_second);
    // Only what follows '=' is the number. Blanks go next, so "=- 5" reads as -5, and in a
    // hexadecimal reply "10" reads as 16.
    if (value.Contains('='))
        value.SplitAt('=');
    value.RemoveChar(' ');
    return m_hexadecimal ? value.HexToInt() : value.ToLong();
}

} // namespace zenthra
