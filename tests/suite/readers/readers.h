#pragma once

// Every reader of data that comes from outside the suite.

#include "simulator/setup.h"
#include "tests/suite/support/mutation.h"

#include <vector>

namespace zenthra {

using Samples = std::vector<std::string>;

struct Reader {
    const char* name;
    /// Sound input, from which the flawed input is made.
    Samples (*samples)();
    /// Reads the input, and uses what it has read as its callers do.
    void (*read)(const std::string& input);
    Content content = Content::Text;
    int rounds = 1000;
    /// When set, both functions run in an Ombrix that is connected to this motor.
    std::optional<sim::MotorKind> motor;
};

/// Of what comes over the line, from the web database or through it.
std::vector<Reader> TrafficReaders();
std::vector<Reader> ScriptReaders();
std::vector<Reader> FileReaders();

} // namespace zenthra
