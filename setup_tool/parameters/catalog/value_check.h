#pragma once

// What the user may choose and type for a parameter.

#include "setup_tool/parameters/catalog/catalog.h"

namespace zenthra {

/// The value of "K36" with which the edges of an input run banks 2 and 3 where they otherwise jog.
inline constexpr std::int32_t kPulseTypeRunsBanks = 2;

/// Whether a name is that of an input's function at an edge, or of one of its digits.
bool IsEdgeFunction(const CText& name);

std::vector<CText> OfferedOptions(const CText& name, const CKParamInfo& info, std::int32_t pulseType);

struct CheckedValue {
    CText text;
    std::vector<CText> warnings;
};

/// Moves what lies outside the range to its nearest bound: the value, or each digit of a row of digits. A
/// code of "K37" that stands for no resolution and speed unit gives back the value `held`.
CheckedValue CheckValue(const CText& name, const CKParamInfo& info, const CText& typed, const CText& held);

} // namespace zenthra
