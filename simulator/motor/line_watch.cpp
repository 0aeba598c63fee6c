#include "simulator/motor/line_watch.h"

#include "simulator/motor/firmware.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zenthra::sim {
namespace {

/// The fastest that any of the motors turns.
constexpr double kTopRpm = 3000;

/// Commands that move, stop, enable, store, unlock, calibrate, run or write a program, switch an output or
/// set up an experiment. An assignment to a value that the motor has also acts: it writes.
constexpr std::string_view kActions[] = {"^", "~", "@",  "|",   "]",    "(",    ")",   "$",
                                         "!", "[", "}",  ">",   "<",    "B",    "L",   "O",
                                         "F", "W", "AT", "AMP", "TYPE", "FRQS", "FRQE"};

bool Acts(const Command& command, const MotorMemory& memory)
{
    if (command.name.starts_with('?') || command.name.starts_with('%'))
        return false;
    // "B" or "L" without a number, as in "a,b" typed by a user, records nothing.
    if (command.name == "B" || command.name == "L")
        return command.index.has_value();
    return std::ranges::find(kActions, command.name) != std::end(kActions) ||
           (command.assigns && memory.values.contains(command.Key()));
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
    // "]." names the motor that was named last outright, as the toolbox does while it has no motor chosen.
    const bool unnamed = !command.motor && command.text.find('.') == std::string::npos;
    // A program whose header cannot carry a number goes right behind the ".n" that names its motor; whatever
    // window is in front by the time it arrives, it was sent for that motor.
    const bool selected = std::exchange(m_bJustSelected, command.name.empty() && command.motor.has_value());
    const bool program = command.name == "B" || command.name == "L";
    if (unnamed && !(selected && program) && m_windowMotor && addressed != *m_windowMotor &&
        Acts(command, memory)) {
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
