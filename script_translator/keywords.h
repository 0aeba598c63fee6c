#pragma once

#include "script_translator/call.h"

#include <span>
#include <string_view>

namespace zenthra {

/// A word of the script notation, and what becomes of its calls.
struct Keyword {
    enum class Kind { Call, Removed, Define, DefineMotion, LoopEnd };

    std::string_view name;
    int fewestArguments = 0;
    int mostArguments = fewestArguments;
    /// For CCall::Fill(), unless `expand` does the work.
    std::string_view pattern;
    Expansion (*expand)(const CCall& call, int unitDivisor) = nullptr;
    /// How its error message spells it, where that differs.
    std::string_view nameInErrors = name;
    Kind kind = Kind::Call;

    bool Takes(const CCall& call) const
    {
        return call.Count() >= fewestArguments && call.Count() <= mostArguments;
    }
};

/// In the order in which a script is searched for them.
std::span<const Keyword> Keywords();

/// The ZTL of a call. A faulty call is reported and gives nothing.
CText Expand(const Keyword& keyword, const CCall& call, int unitDivisor);

void ReportScriptError(std::string_view text);

} // namespace zenthra
