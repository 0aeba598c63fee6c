#pragma once

// The shapes of a script's words, which the translator writes and the interpreter reads: both must judge them
// alike, or a line that one refuses would reach a motor through the other.

#include "common/text/text.h"

#include <optional>

namespace zenthra {

/// An optional sign and digits that fit in 32 bits, and nothing else. "1000-1", "+", a name or
/// "99999999999" is no number: read by the lenient rules, each would become a value that the script does not
/// say.
std::optional<std::int32_t> WholeNumber(std::string_view text);
bool IsWholeNumber(std::string_view text);

/// Whether the text holds a letter for which the interpreter takes an operand for a query of a motor.
bool HoldsQueryLetters(std::string_view text);

/// A query of a motor: letters that hold one of a query's ("?96.1", "K37.1", "?P3.9"), perhaps a number,
/// the motor behind a "." and perhaps a bit of the reply ("?70.1&3").
bool IsQuery(std::string_view text);

/// What a line that begins with "Lp" does. A count must be a whole number of 0 or more: one that is empty,
/// or a name that no definition replaced, would count 0 and repeat for ever, and a negative one would leave
/// the end of its loop to repeat the rest of the bank.
enum class LoopLine { Start, End, Fault };

/// The text begins with "Lp".
LoopLine LoopLineAt(const CText& text);

/// "B01.1" or "b1.1" opens a bank of the motor's own, which is written with all the rest of the text as it
/// stands.
bool OpensMotorBank(const CText& text);

/// Whether each loop line of a script is a start, or the end of a loop that has begun. A loop may run to
/// the end of the script, but one within it that does too would be restated with every repetition, and
/// never end. Lines that go to a motor's own program as they stand are no loop lines.
bool LoopsAreWhole(const CText& script);

} // namespace zenthra
