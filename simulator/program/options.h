#pragma once

#include "simulator/setup.h"

#include <span>
#include <string>
#include <vector>

namespace zenthra::sim {

struct Options {
    RigSetup rig{.keepsLines = false};
    bool copiesSite = false;
    std::optional<std::uint16_t> webPort;
    bool wantsHelp = false;
    std::vector<std::string> command;
};

/// Throws std::invalid_argument with a message for the user.
Options ParseOptions(std::span<const std::string> arguments);

std::string Usage();

} // namespace zenthra::sim
