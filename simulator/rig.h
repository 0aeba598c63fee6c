#pragma once

#include "simulator/fault.h"
#include "simulator/flagged_command.h"
#include "simulator/motor_state.h"
#include "simulator/setup.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zenthra::sim {

struct ReceivedLine {
    std::string text; ///< As it came, without its line end.
    std::chrono::steady_clock::time_point time;
};

/// The three pins of the device server; pin 1 is bit 0.
struct Gpio {
    std::uint32_t directions = 0;
    std::uint32_t activeLevels = 0;
    std::uint32_t states = 0;
};

/// A chain of simulated motors behind a COM port, a device server or both, running on a thread of its own for
/// as long as it lives. Any thread may call it. The motors are already on, so they do not announce
/// themselves.
///
///     sim::CRig rig({.motor = {.kind = sim::MotorKind::Family, .echo = false}, .motors = 3});
///     port.OpenCommPort(rig.SerialSetting());
///
/// Throws when a port cannot be made, and for a motor or a parameter that does not exist.
class CRig {
public:
    explicit CRig(const RigSetup& setup = {});
    CRig(const CRig&) = delete;
    CRig& operator=(const CRig&) = delete;
    ~CRig();

    // How to reach the motors.
    int ComPort() const;
    int TcpPort() const;
    std::string SerialSetting() const; ///< "COM1 baud=38400 data=8 stop=1 parity=n"
    std::string TcpSetting() const;    ///< "IP=127.0.0.1 PORT=40123"
    bool HasClient() const;            ///< Whether somebody has the port open or is connected.

    // What they heard.
    std::vector<std::string> Lines() const;
    std::vector<ReceivedLine> TimedLines() const;
    bool Received(const std::string& line) const; ///< A whole line, in either case.
    void ClearLines();

    // What a careful sender would not have sent.
    /// The motor that the window in use is for, as a test that works the windows sees it; none when it
    /// cannot tell.
    void SetWindowMotor(std::optional<int> motor);
    std::vector<FlaggedCommand> Flagged() const;

    // What they hold. The setters also store, and need no password.
    MotorState State(int motor = 1) const;
    MotorMemory Memory(int motor = 1) const;
    MotorMemory StoredMemory(int motor = 1) const;
    std::int32_t Value(const std::string& name, int motor = 1) const;
    void SetValue(const std::string& name, std::int32_t value, int motor = 1);
    void SetBank(int bank, const std::string& lines, int motor = 1);
    void SetLadder(int ladder, const std::string& lines, int motor = 1);

    // The world around them.
    void SetPosition(std::int32_t position, int motor = 1);
    void SetInputs(int inputs, int motor = 1);
    void SetLoad(const Load& load, int motor = 1);
    void SetSensorDrift(int counts, int motor = 1); ///< How far each calibration moves the current offsets.
    void SetBaud(int baud);
    void SetTimeScale(double scale);

    // What can go wrong.
    void Inject(const Fault& fault);
    void ClearFaults();
    void Emit(const std::string& bytes); ///< Sends anything, as if from the motors.
    void PowerOff();
    void PowerOn();    ///< The motors load what they stored and announce themselves.
    void PowerCycle(); ///< Off, then on.
    /// Only this motor, as on a supply of its own: it loads what it stored and announces itself, and the
    /// others go on as they were.
    void PowerCycle(int motor);
    void Unplug();
    void PlugIn(); ///< Under the number that the port had.

    // The device server.
    void CloseConnection();
    void RestartDeviceServer(const std::string& notify, int port = 68); ///< Sends its DHCP notice there.
    Gpio Pins() const;

private:
    class CWorld;

    std::unique_ptr<CWorld> m_world;
};

} // namespace zenthra::sim
