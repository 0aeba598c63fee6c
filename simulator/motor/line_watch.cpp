#include "simulator/motor/line_watch.h"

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

/// The gains that the design view of each kind of motor shows as the motor reports them, and sends back:
/// the P-PI loop's three, and the stiffness. An H-infinity design computes its gains from a model, and the
/// value that unlocks them comes from a password, which a power-on does not change.
bool IsReadBackGain(const std::string& key, ControlLaw law)
{
    switch (law) {
    case ControlLaw::PositionAndSpeed: return key == "K52" || key == "K53" || key == "K54";
    case ControlLaw::Stiffness: return key == "H0";
    case ControlLaw::HInfinity: return false;
    }
    return false;
}

/// Whether a query's answer holds the value of `key`: the value itself, or a listing of its table.
bool Covers(const Command& command, const std::string& key)
{
    if (command.assigns)
        return false;
    // "%87" lists the gains, "?87" all K parameters and "?90" those from K20 on.
    constexpr int kGainListing = 87;
    constexpr int kParameterListing = 87;
    constexpr int kUserParameterListing = 90;
    const char table = key.front();
    const int listing = command.index.value_or(0);
    if (command.name == "%")
        return listing == kGainListing && table == 'H';
    if (command.name == "?")
        return (listing == kParameterListing || listing == kUserParameterListing) && table == 'K';
    const std::string name = command.name.starts_with('?') ? command.name.substr(1) : command.name;
    if (name.size() != 1 || name.front() != table)
        return false;
    return !command.index || command.Key() == key;
}

} // namespace

void CLineWatch::Asked(const Command& command, int motor, ControlLaw law)
{
    for (const char* key : {"K52", "K53", "K54", "H0"}) {
        if (IsReadBackGain(key, law) && Covers(command, key))
            m_gains[motor].askedSince.insert(key);
    }
}

void CLineWatch::Answered(const std::string& answer, int motor, ControlLaw law)
{
    for (const Command& field : ParseCommands(answer)) {
        if (field.assigns && field.value && IsReadBackGain(field.Key(), law))
            m_gains[motor].answeredSince[field.Key()].insert(*field.value);
    }
}

void CLineWatch::PoweredOn(int motor)
{
    GainHistory& history = m_gains[motor];
    for (auto& [key, values] : history.answeredSince)
        history.answeredBefore[key].merge(values);
    history.answeredSince.clear();
    history.askedSince.clear();
}

/// A window that read a gain before its motor's last power-on and writes it back unasked writes what the
/// motor no longer holds. The rule cannot flag a legitimate new design: a window that reads again after a
/// power-on, as it must, has asked for the gain, and is never judged for it until the next power-on, whether
/// the answer came or not. A value that the user set, or that a design computed, is flagged only where the
/// window has not read again, and even then only when it happens to be one that the motor reported before.
void CLineWatch::LookForStaleGain(const std::string& line, const Command& command, int addressed,
                                  const MotorMemory& memory, ControlLaw law)
{
    const std::string key = command.Key();
    if (!command.assigns || command.relative || !command.value || !IsReadBackGain(key, law))
        return;
    const GainHistory& history = m_gains[addressed];
    const auto before = history.answeredBefore.find(key);
    const auto now = memory.values.find(key);
    if (history.askedSince.contains(key) || before == history.answeredBefore.end() ||
        !before->second.contains(*command.value) || now == memory.values.end() ||
        now->second == *command.value)
        return;
    m_flagged.push_back({line, command.text,
                         "motor " + std::to_string(addressed) + " reported " + key + "=" +
                             std::to_string(*command.value) + " before it was switched on again, and holds " +
                             std::to_string(now->second) + " now"});
}

void CLineWatch::Look(const std::string& line, const Command& command, int addressed,
                      const MotorMemory& memory, ControlLaw law)
{
    LookForStaleGain(line, command, addressed, memory, law);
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
