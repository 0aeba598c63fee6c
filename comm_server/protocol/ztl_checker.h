#pragma once

#include "common/text/text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zenthra {

/// What the server knows of the syntax of ZTL. It has no state.
class CZTLChecker {
public:
    /// What to tell the user, a message each. None means that the line passes.
    using Complaints = std::vector<CText>;

    static Complaints CheckLine(CText line);

    /// The number behind the last dot, if there is a dot.
    static std::optional<std::int32_t> MotorNumber(const CText& line);

    /// The text with which the reply to the last command of a line begins. `motor` stands in for a missing
    /// suffix, and `model` is the controller model that the motors have announced.
    static CText DeriveReplyPattern(CText line, std::int32_t motor, std::int32_t model);
};

} // namespace zenthra
