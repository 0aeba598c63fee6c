#include "comm_server/script/script_text.h"

#include "comm_server/protocol/ztl_checker.h"
#include "interfaces/motor_event.h"

#include <algorithm>

namespace zenthra {
namespace {

/// Of two on one line for the same motor, the later row counts.
struct MotionCommand {
    std::string_view text;
    std::int32_t endEvent;
};

constexpr MotionCommand kMotionCommands[] = {{"^", MotorEvent::Status},
                                             {"[", MotorEvent::BankEnd},
                                             {"|.", MotorEvent::Origin},
                                             {"@", MotorEvent::Status}};

/// What follows "Lp" on its line.
CText LoopHead(const CText& afterLp)
{
    CText head = afterLp.Str().substr(0, afterLp.Str().find('\r'));
    head.Trim();
    return head;
}

/// An optional sign and digits, and nothing else.
bool IsWholeNumber(const CText& text)
{
    const std::string_view digits = std::string_view(text.Str()).substr(text[0] == '+' || text[0] == '-');
    return !digits.empty() &&
           std::ranges::all_of(digits, [](char each) { return each >= '0' && each <= '9'; });
}

LoopLine LoopLineBehind(const CText& afterLp)
{
    const CText count = LoopHead(afterLp);
    if (count.IsEmpty())
        return LoopLine::End;
    return IsWholeNumber(count) && count.ToLong() >= 0 ? LoopLine::Start : LoopLine::Fault;
}

CText TakeLoopBody(CText& text)
{
    CText body = text.SplitAt("Lp");
    text.TrimLeft();
    for (int depth = 1; !text.IsEmpty();) {
        depth += LoopLineBehind(text) == LoopLine::Start ? 1 : -1;
        if (depth == 0)
            break;
        body += "Lp" + text.SplitAt("Lp");
    }
    text.TrimLeft();
    return body;
}

struct Branch {
    CText lines;
    bool elseFollows = false;
};

Branch TakeBranch(CText& text, bool endsAtElse)
{
    Branch branch;
    for (int depth = 1; !text.IsEmpty();) {
        CText line = text.SplitAt("\r\n");
        line.Trim();
        if (line.StartsWith("If"))
            ++depth;
        else if (line.StartsWith("End If"))
            --depth;
        branch.elseFollows = endsAtElse && depth == 1 && line.StartsWith("Else");
        if (depth == 0 || branch.elseFollows)
            break;
        branch.lines += line + "\r\n";
    }
    return branch;
}

} // namespace

LoopLine LoopLineAt(const CText& text)
{
    return LoopLineBehind(text.Mid(2));
}

std::int32_t LoopCount(const CText& text)
{
    return LoopHead(text.Mid(2)).ToLong();
}

bool LoopsAreWhole(const CText& bank)
{
    int depth = 0;
    bool inMotorBlock = false;
    for (CText rest = bank; !rest.IsEmpty();) {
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
    return true;
}

void UnrollLoop(CText& text)
{
    const std::int32_t count = LoopCount(text);
    text.SplitAt('\r');
    const CText body = TakeLoopBody(text);
    const CText restated = count == 1 ? CText() : FormatText("Lp%d\r%sLp\r", std::max(count, 1) - 1, body);
    text = body + restated + text;
}

bool OpensMotorBank(const CText& text)
{
    return text[0] == 'b' || (text[0] == 'B' && CText(text[2]).IsNumber());
}

void ChooseBranch(CText& text, bool condition)
{
    text.Trim();
    const Branch whenTrue = TakeBranch(text, true);
    const Branch whenFalse = whenTrue.elseFollows ? TakeBranch(text, false) : Branch();
    text = (condition ? whenTrue : whenFalse).lines + text;
}

CText TakeNextSegment(CText& text, std::int32_t motor)
{
    CText start = FormatText("@.%d", motor);
    text.TrimLeft();
    CText segment = text.SplitAt("\r\n");
    // The second motor of the pair has the second line, and its start follows a comma.
    if (!segment.Contains(start.Mid(1))) {
        const CText first = segment;
        text.TrimLeft();
        segment = text.SplitAt("\r\n");
        text = first + "\r\n" + text;
        start = "," + start;
    }
    const CText before = text.SplitAt(start);
    if (text.StartsWith(","))
        text = text.Mid(1);
    text.TrimLeft();
    text = before + "\r\n" + text;
    return segment;
}

AwaitedMotions FindMotions(const CText& line)
{
    AwaitedMotions motions;
    bool bankStarted = false;
    for (const MotionCommand& command : kMotionCommands) {
        CText rest = line;
        for (CText field = rest.NextField(); !field.IsEmpty(); field = rest.NextField()) {
            const std::int32_t motor = CZTLChecker::MotorNumber(field).value_or(0);
            if (!field.Contains(command.text) || motor < 1 || motor > kMaxMotors)
                continue;
            if (command.endEvent == MotorEvent::BankEnd && std::exchange(bankStarted, true))
                ++motions.surplusBanks;
            else
                motions.events[motor - 1] = command.endEvent;
        }
    }
    return motions;
}

} // namespace zenthra
