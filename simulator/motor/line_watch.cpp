#include "simulator/motor/line_watch.h"

#include "simulator/motor/firmware.h"

#include <algorithm>
#include <cmath>

namespace zenthra::sim {
namespace {

/// The fastest that any of the motors turns.
constexpr double kTopRpm = 3000;

/// Commands that move, stop, enable, store, calibrate, run or write a program, or switch an output. Every
/// assignment also acts: it writes, and "W=" unlocks.
constexpr std::string_view kActions[] = {"^", "~", "@", "|", "]", "(", ")", "$", "!",
                                         "[", "}", ">", "<", "B", "L", "O", "F", "AT"};

bool Acts(const Command& command)
{
    if (command.name.starts_with('?') || command.name.starts_with('%'))
        return false;
    return command.assigns || std::ranges::find(kActions, command.name) != std::end(kActions);
}

/// In revolutions per minute, by the motor's own K37; nothing for what is not a speed.
std::optional<double> SpeedSent(const Command& command, const MotorMemory& memory)
{
    if (command.name != "S" || !command.assigns || !command.value)
        return std::nullopt;
    const auto present = memory.values.find(command.Key());
    if (present == memory.values.end())
        return std::nullopt;
    const double units = command.relative ? 1.0 * present->second + *command.value : *command.value;
    return std::abs(units) * SpeedUnit(memory) * 60 / PulsesPerTurn(memory);
}

} // namespace

void CLineWatch::Look(const std::string& line, const Command& command, int addressed,
                      const MotorMemory& memory)
{
    if (!command.motor && m_windowMotor && addressed != *m_windowMotor && Acts(command)) {
        m_flagged.push_back({line, command.text,
                             "no motor number, while motor " + std::to_string(addressed) +
                                 " was named last and the window is for motor " +
                                 std::to_string(*m_windowMotor)});
    }
    if (const std::optional<double> rpm = SpeedSent(command, memory); rpm && *rpm > kTopRpm) {
        m_flagged.push_back({line, command.text,
                             std::to_string(std::lround(*rpm)) +
                                 " rpm by K37=" + std::to_string(memory.values.at("K37")) + " of motor " +
                                 std::to_string(addressed)});
    }
}

} // namespace zenthra::sim
