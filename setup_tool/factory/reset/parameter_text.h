#pragma once

// What a reset sends of a K file.

#include "common/text/text.h"

#include <vector>

namespace zenthra {

/// One assignment, or one bank with its program.
struct ParameterEntry {
    /// "K20=0" or "B1"
    CText field;
    /// A bank's lines.
    std::vector<CText> program;

    bool IsBank() const;
    /// What stands before and behind the "=".
    CText Name() const;
    CText Value() const;

    bool operator==(const ParameterEntry&) const = default;
};

using ParameterList = std::vector<ParameterEntry>;

/// The entries of a file in upper case and without ".1" and "$". They start at the first K or bank after the
/// header lines, and a bank's program runs whole up to the next bank's own line. Outside banks, fields with
/// "%" are notes and are left out.
ParameterList ParseParameterText(CText text);

} // namespace zenthra
