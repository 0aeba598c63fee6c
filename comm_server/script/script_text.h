#pragma once

// The control flow of scripts. A bank is consumed from its start, so a loop or a condition is carried out by
// rewriting the text that is left.

#include "common/text/text.h"
#include "interfaces/comm_port.h"

#include <array>

namespace zenthra {

/// What a line that begins with "Lp" does. A count must be a whole number of 0 or more: one that is empty,
/// or a name that no definition replaced, would count 0 and repeat for ever, and a negative one would leave
/// the end of its loop to repeat the rest of the bank.
enum class LoopLine { Start, End, Fault };

/// The text begins with "Lp".
LoopLine LoopLineAt(const CText& text);
/// The text begins with a loop's start: the count behind it, of which 0 is endless.
std::int32_t LoopCount(const CText& text);
/// Whether each loop line of a bank is a start, or the end of a loop that has begun. Lines that go to a motor
/// as they stand are no loop lines.
bool LoopsAreWhole(const CText& bank);

/// The text begins with a loop's start: spells out one repetition.
void UnrollLoop(CText& text);

/// "B01.1" or "b1.1" opens a bank of the motor's own, which is written with all the rest of the text as it
/// stands.
bool OpensMotorBank(const CText& text);

/// The text follows an "If" line: keeps one branch and what comes after the block.
void ChooseBranch(CText& text, bool condition);

/// Returns the line with which a motor goes on along a two-axis path, and takes the motor's next start out of
/// the text.
CText TakeNextSegment(CText& text, std::int32_t motor);

/// The motions that a line starts.
struct AwaitedMotions {
    /// For each motor, the event that tells of the end; 0 for none.
    std::array<std::int32_t, kMaxMotors> events{};
    /// A line can be held for one bank only.
    int surplusBanks = 0;

    bool Any() const { return events != decltype(events){}; }
};

AwaitedMotions FindMotions(const CText& line);

} // namespace zenthra
