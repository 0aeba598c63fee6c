#pragma once

#include "simulator/flagged_command.h"
#include "simulator/motor/command.h"
#include "simulator/motor/firmware.h"
#include "simulator/motor_state.h"

#include <map>
#include <optional>
#include <set>
#include <string>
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
    void Look(const std::string& line, const Command& command, int addressed, const MotorMemory& memory,
              ControlLaw law);

    /// A query has come for the motor, whether or not its answer gets through.
    void Asked(const Command& command, int motor, ControlLaw law);
    /// What the motor said in answer to a command.
    void Answered(const std::string& answer, int motor, ControlLaw law);
    /// The motor has loaded what it stored.
    void PoweredOn(int motor);

    const std::vector<FlaggedCommand>& Flagged() const { return m_flagged; }

private:
    /// What one motor has said of the gains that a design view reads and may write back.
    struct GainHistory {
        /// Before its last power-on.
        std::map<std::string, std::set<std::int32_t>> answeredBefore;
        std::map<std::string, std::set<std::int32_t>> answeredSince;
        std::set<std::string> askedSince;
    };

    void LookForStaleGain(const std::string& line, const Command& command, int addressed,
                          const MotorMemory& memory, ControlLaw law);

    std::optional<int> m_windowMotor;
    std::map<int, GainHistory> m_gains;
    /// Whether the command before was a lone ".n", which names the motor for a program that follows it.
    bool m_bJustSelected = false;
    std::vector<FlaggedCommand> m_flagged;
};

} // namespace zenthra::sim
