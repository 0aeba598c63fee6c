#pragma once

// What a simulated rig is made of. docs/simulator.md describes how its motors talk.

#include <cstdint>
#include <optional>
#include <string>

namespace zenthra::sim {

inline constexpr int kMostMotors = 16;

/// The passwords of a new motor (K0 and K15), and the code that opens any motor to its factory.
inline constexpr std::int32_t kMotorPassword = 1234;
inline constexpr std::int32_t kAgentPassword = 5678;
inline constexpr std::int32_t kFactoryCode = 739;

enum class MotorKind {
    Maker,           ///< The maker's own line, firmware 2.08, with an H-infinity controller.
    Family,          ///< Another motor of the family, firmware 2.20, with a P-PI controller.
    ThirdGeneration, ///< Firmware 3.00, with ladder programs, more tables and a stiffness setting.
};

/// The shaft and what it carries. Inertias are in g.cm^2; the defaults are those of a QCL.
struct Load {
    double rotorInertia = 460;
    double loadInertia = 920;
    double torquePerCurrent = 0.009706; ///< N.m for one count of the current.
};

struct MotorSetup {
    MotorKind kind = MotorKind::Maker;
    std::string version;            ///< Empty for the kind's own.
    std::optional<bool> makerToken; ///< Set to make, say, a third-generation motor of the maker's line.
    bool identifies = true;         ///< Early firmware ignores "%100" and lists only 61 K parameters.
    int kParameters = 0;            ///< The size of the K table, or 0 for the kind's own.
    int banks = 0;                  ///< The number of banks, or 0 for the kind's own.
    bool echo = true;
    std::int32_t factoryCode = kFactoryCode;
    Load load;
};

struct DeviceServerSetup {
    std::string address = "127.0.0.1";
    int port = 0;              ///< 0 takes a free one.
    bool discoverable = false; ///< Answers probes on UDP port 30718 of every interface.
};

struct RigSetup {
    MotorSetup motor;
    int motors = 1;
    int baud = 38400;     ///< Paces what the motors send; 0 sends at once.
    double timeScale = 1; ///< How much faster than life the motors move, sweep and calibrate.
    bool serial = true;   ///< Whether there is a COM port.
    int comPort = 1;      ///< The first number to try; one that a present port has is passed over.
    std::optional<DeviceServerSetup> deviceServer;
    bool keepsLines = true; ///< Whether received lines are remembered.
};

} // namespace zenthra::sim
