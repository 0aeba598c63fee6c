#pragma once

// All in which the kinds of motor differ.

#include "simulator/motor_state.h"
#include "simulator/setup.h"

#include <string>

namespace zenthra::sim {

/// K0 to K14 take the motor password, K15 to K19 the agent's as well.
inline constexpr int kFirstAgentParameter = 15;
inline constexpr int kFirstUserParameter = 20;

struct TableSizes {
    int k = 0, p = 0, s = 0, a = 0, t = 0, m = 0, n = 0, r = 0, v = 0, h = 0;
    int banks = 0, ladders = 0, inputs = 0, outputs = 0;

    /// Of the table with this letter; 0 when there is none.
    int Of(char letter) const;
};

enum class ControlLaw { HInfinity, PositionAndSpeed, Stiffness };

struct Firmware {
    std::string version;
    bool makerToken = false;
    bool identifies = true;
    bool thirdGeneration = false;
    ControlLaw law = ControlLaw::PositionAndSpeed;
    TableSizes sizes;

    bool Echoes(const MotorMemory& memory) const;
    const char* StatusKeyword() const { return makerToken ? "Uq" : "Ux"; }
};

Firmware FirmwareOf(const MotorSetup& setup);

/// What a motor holds when it leaves the factory.
MotorMemory NewMemory(const Firmware& firmware, bool echo, int motor);

/// The two halves of K37.
int PulsesPerTurn(const MotorMemory& memory);
int SpeedUnit(const MotorMemory& memory);

} // namespace zenthra::sim
