/*
 * Carries out loops and conditions by editing the text a bank has left, and finds the motor events
 * that a line must wait for. The runner calls in when such a line heads the text, then reads on
 * from the rewritten start. A loop's remaining count stands in the text itself, not in a variable.
 */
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

// The order matters: a motor with both "[" and "@" on a line first gets BankEnd, then Status, and
// is held for Status.
constexpr MotionCommand kMotionCommands[] = {{"^", MotorEvent::Status},
                                             {"[", MotorEvent::BankEnd},
                                             {"|.", MotorEvent::Origin},
                                             {"@", MotorEvent::Status}};

/// What the text after an "Lp" makes of that line.
LoopLine LoopLineBehind(const CText& afterLp)
{
    return LoopLineAt("Lp" + CText(afterLp.Str().substr(0, afterLp.Str().find('\r'))));
}

CText TakeLoopBody(CText& text)
{
    CText body = text.SplitAt("Lp");
    text.TrimLeft();
    for (int depth = 1; !text.IsEmpty();) {
        depth += LoopLineBehind(text) == LoopLine::Start ? 1 : -1;
        if (depth == 0)
            break;
        // The split took the "Lp" off an inner loop's line; the body needs it back.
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
    // Depth starts at 1 since the block's own If line is already gone. An Else deeper down belongs
    // to an inner block and is kept.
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

std::int32_t LoopCount(const CText& text)
{
    CText count = text.Mid(2).SplitAt('\r');
    count.Trim();
    return WholeNumber(count).value_or(0);
}

void UnrollLoop(CText& text)
{
    const std::int32_t count = LoopCount(text);
    text.SplitAt('\r');
    const CText body = TakeLoopBody(text);
    // "Lp3" becomes body, "Lp2", body, "Lp"; at 1 the loop lines vanish. A count of 0 is restated
    // as 0, so it never runs out.
    const CText restated = count == 1 ? CText() : FormatText("Lp%d\r%sLp\r", std::max(count, 1) - 1, body);
    text = body + restated + text;
}

void ChooseBranch(CText& text, bool condition)
{
    text.Trim();
    const Branch whenTrue = TakeBranch(text, true);
    // Without an Else the block has ended already, and a second call would swallow the lines after
    // it.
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
        // Taking the comma along leaves "@.1" of "@.1,@.2" as a whole line.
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
            // With "[" for motors 2 and 5 in that order, motor 2 is awaited and motor 5 only
            // raises surplusBanks to 1.
            if (command.endEvent == MotorEvent::BankEnd && std::exchange(bankStarted, true))
                ++motions.surplusBanks;
            else
                motions.events[motor - 1] = command.endEvent;
        }
    }
    return motions;
}

} // namespace zenthra
