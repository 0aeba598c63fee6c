#pragma once

#include "common/text/script_syntax.h"

#include <optional>
#include <vector>

namespace zenthra {

/// The most by which a translation may lengthen a script. Definitions that feed on each other, or a polygon
/// of a billion sides, would otherwise take all memory.
inline constexpr int kMostGrowth = 4'000'000;

/// An optional sign and digits, perhaps with a decimal point: "0.5", "-.5".
bool IsDecimal(std::string_view text);
/// "sVar" and an index, which the interpreter replaces by the variable's value.
bool IsVariable(std::string_view text);
/// A motor's number as the motors answer to it: digits, 1 to 16. A sign or 0 would name no motor of the
/// script.
bool IsMotor(std::string_view text);
/// What the interpreter can evaluate: a number, a variable with at most one operation and a number
/// ("sVar1+10"), or a query of a motor ("?96.1", "K37.1", "?70.1&3").
bool IsOperand(std::string_view text);

/// The arguments of one call, such as "ABSMove(1,100,500,20000)". They are counted from 1.
class CCall {
public:
    explicit CCall(CText text);

    int Count() const { return static_cast<int>(m_arguments.size()); }
    const CText& Text(int position) const { return m_arguments.at(static_cast<std::size_t>(position - 1)); }
    std::int32_t Number(int position) const { return Text(position).ToLong(); }

    /// The pattern with "%1" to "%9" replaced by the arguments as they were written.
    CText Fill(std::string_view pattern) const;

private:
    std::vector<CText> m_arguments;
};

/// The ZTL of a call; nothing when its arguments make no sense.
using Expansion = std::optional<CText>;

} // namespace zenthra
