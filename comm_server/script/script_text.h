#pragma once

// The control flow of scripts. A bank is consumed from its start, so a loop or a condition is carried out by
// rewriting the text that is left.

#include "common/text/script_syntax.h"
#include "interfaces/comm_port.h"

#include <array>

namespace zenthra {

/// The text begins with a loop's start: the count behind it, of which 0 is endless.
std::int32_t LoopCount(const CText& text);
/// The text begins with a loop's start: spells out one repetition.
void UnrollLoop(CText& text);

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
