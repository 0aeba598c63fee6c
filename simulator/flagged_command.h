#pragma once

#include <string>

namespace zenthra::sim {

/// A command that the motors carried out and that a careful sender would not have sent: one that acts and
/// names no motor while the motor named last is not the one that the window in use is for, or a speed above
/// what any of the motors can turn.
struct FlaggedCommand {
    std::string line; ///< Whole, as it came.
    std::string command;
    std::string why;
};

} // namespace zenthra::sim
