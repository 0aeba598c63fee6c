#pragma once

namespace zenthra {

/// Where the lines of a party go, and with that which records it waits for.
struct ControlMode {
    /// To its own motor, which then also takes the other party's commands.
    bool sendToMotor = true;
    /// To the other party, whose motor's answers it then fetches.
    bool mirror = false;
};

} // namespace zenthra
