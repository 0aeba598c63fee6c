#pragma once

#include "simulator/flagged_command.h"
#include "simulator/motor/command.h"
#include "simulator/motor_state.h"

#include <optional>
#include <vector>

namespace zenthra::sim {

/// Looks at each command before a motor carries it out, and keeps those that a careful sender would not
/// have sent (see FlaggedCommand).
class CLineWatch {
public:
    /// None while nobody says which motor the window in use is for; lines without a motor number then go
    /// unjudged.
    void SetWindowMotor(std::optional<int> motor) { m_windowMotor = motor; }

    /// `addressed` is the motor that was named last, and `memory` what it holds now.
    void Look(const std::string& line, const Command& command, int addressed, const MotorMemory& memory);

    const std::vector<FlaggedCommand>& Flagged() const { return m_flagged; }

private:
    std::optional<int> m_windowMotor;
    /// Whether the command before was a lone ".n", which names the motor for a program that follows it.
    bool m_bJustSelected = false;
    std::vector<FlaggedCommand> m_flagged;
};

} // namespace zenthra::sim
