#pragma once

#include "script_translator/call.h"

#include <array>
#include <span>
#include <string_view>

namespace zenthra {

/// What an argument of a call may be. Anything else is the call's error, so that nothing that the script
/// does not say reaches a motor: an empty argument, or a name that no definition replaced, would otherwise
/// go out as motor 0, or as the motor or the value that the motor had last.
enum class Argument : std::uint8_t {
    Value,       ///< a number, or a variable that the interpreter puts in its place
    Motor,       ///< a motor's number, or a variable that the interpreter puts in its place
    MotorNumber, ///< a motor's number: a variable would stand where the interpreter does not replace it
    Number,      ///< a number: a variable would stand where the interpreter does not replace it
    Letters,     ///< the letters of a query, such as "?" or "K"
    Operand,     ///< whatever the interpreter can evaluate (IsOperand())
    Name,        ///< a name, which never reaches a motor
};

/// A word of the script notation, and what becomes of its calls.
struct Keyword {
    enum class Kind { Call, Removed, Define, DefineMotion, LoopEnd, Loop };

    std::string_view name;
    int fewestArguments = 0;
    int mostArguments = fewestArguments;
    /// For CCall::Fill(), unless `expand` does the work.
    std::string_view pattern;
    Expansion (*expand)(const CCall& call, int unitDivisor) = nullptr;
    /// What each argument may be; Name where the expansion checks it.
    std::array<Argument, 9> arguments{};
    /// How its error message spells it, where that differs.
    std::string_view nameInErrors = name;
    Kind kind = Kind::Call;

    bool Takes(const CCall& call) const;
};

/// In the order in which a script is searched for them.
std::span<const Keyword> Keywords();

/// The ZTL of a call. A faulty call is reported and gives nothing.
Expansion Expand(const Keyword& keyword, const CCall& call, int unitDivisor);

void ReportScriptError(std::string_view text);

} // namespace zenthra
