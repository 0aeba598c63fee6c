/*
 * Carries out the commands of one motor on its working memory, beside which it keeps a stored copy
 * that Store overwrites and PowerOff loads back. A caller offers each command to Record first and
 * passes it to Execute only if it was not taken. Execute picks a handler by name, and whatever is
 * not in its table is written or answered as a value. What handlers say gathers in one buffer
 * until TakeOutput empties it.
 */
#include "simulator/motor/motor.h"

#include <cmath>
#include <utility>

namespace zenthra::sim {
namespace {

constexpr int kCalibrationCommand = 85;
constexpr int kCalibrationTime = 2500; // ms

bool IsProtected(const Command& command)
{
    // An optional without a value compares less than any number, so a K without an index counts as
    // protected, and AccessNeeded asks full access for it.
    return command.name == "K" && command.index < kFirstUserParameter;
}

// Write compares the result with the present access by <, so the levels must rank from Locked
// through Agent to Full. K3 needs Full, K17 needs Agent, and K20 can be written while locked.
Access AccessNeeded(const Command& command)
{
    if (!IsProtected(command))
        return Access::Locked;
    return command.index < kFirstAgentParameter ? Access::Full : Access::Agent;
}

} // namespace

// Members are initialised in the order of their declaration: the memory is made from the firmware,
// and the stored copy from that memory, so the firmware must stay declared before both.
CMotor::CMotor(const MotorSetup& setup, int number)
    : m_number(number), m_firmware(FirmwareOf(setup)), m_factoryCode(setup.factoryCode),
      m_memory(NewMemory(m_firmware, setup.echo, number)), m_stored(m_memory), m_load(setup.load)
{
}

bool CMotor::Record(const Command& command, bool startsLine, bool refuseWrites)
{
    return m_recorder.Take(command, startsLine, refuseWrites);
}

void CMotor::Execute(const Command& command, bool refuseWrites)
{
    struct Word {
        std::string_view name;
        void (CMotor::*action)(const Command&);
    };
    static constexpr Word kWords[] = {
        {"?", &CMotor::AnswerQuery},
        {"%", &CMotor::AnswerServiceQuery},
        {"W", &CMotor::Unlock},
        {"$", &CMotor::Store},
        {"B", &CMotor::BeginProgram},
        {"L", &CMotor::BeginProgram},
        {"O", &CMotor::SwitchOutput},
        {"F", &CMotor::SwitchOutput},
        {"(", &CMotor::Enable},
        {")", &CMotor::Disable},
        {"^", &CMotor::StartMove},
        {"~", &CMotor::StartMove},
        {"@", &CMotor::StartPath},
        {"|", &CMotor::GoToOrigin},
        {"]", &CMotor::Stop},
        {"!", &CMotor::Calibrate},
        {"[", &CMotor::RunBank},
        {"}", &CMotor::PauseBank},
        {">", &CMotor::StepBank},
        {"<", &CMotor::StepBank},
        {"AMP", &CMotor::SetExperiment},
        {"TYPE", &CMotor::SetExperiment},
        {"FRQS", &CMotor::SetExperiment},
        {"FRQE", &CMotor::SetExperiment},
        {"AT", &CMotor::StartExperiment},
    };

    // Handlers receive only the command, so the refusal has to be set before one of them runs.
    m_refusesWrites = refuseWrites;
    // The table goes before the test for an assignment, so a value given to AMP reaches
    // SetExperiment and not Write.
    for (const Word& word : kWords) {
        if (word.name == command.name)
            return (this->*word.action)(command);
    }
    if (command.assigns)
        Write(command);
    else
        AnswerByName(command);
}

std::string CMotor::TakeOutput()
{
    return std::exchange(m_output, {});
}

void CMotor::PowerOff()
{
    Abandon();
    m_axis.HaltAt(0);
    m_recorder.End();
    // What was written but not stored is lost here, programs included.
    m_memory = m_stored;
    m_access = Access::Locked;
    m_enabled = true;
    m_outputs = 0;
    m_calibrationTimeLeft = 0;
    m_experimentSettings = {};
}

void CMotor::PowerOn()
{
    // Replaces the buffer instead of adding to it, so text left from before the power-off is
    // dropped.
    m_output = Listings().Announcement();
}

MotorState CMotor::State() const
{
    return {.status = Status(),
            .access = m_access,
            .position = static_cast<std::int32_t>(std::llround(m_axis.Position())),
            .speed = static_cast<std::int32_t>(std::llround(m_axis.Speed())),
            .outputs = m_outputs,
            .calibrations = m_calibrations,
            .samplesSent = m_samplesSent};
}

// Goes into both memories, so the value outlasts a power-off. It needs no access and sets off none
// of the effects that Write has; an unknown name throws.
void CMotor::SetValue(const std::string& name, std::int32_t value)
{
    m_stored.values.at(name) = m_memory.values.at(name) = value;
}

void CMotor::SetProgram(std::map<int, std::string> MotorMemory::*programs, int number,
                        const std::string& lines)
{
    for (MotorMemory* memory : {&m_memory, &m_stored}) {
        // An empty text removes the program. Otherwise the last line gets its line end if it lacks
        // one, since listings put the next header or end mark right behind it.
        if (lines.empty())
            (memory->*programs).erase(number);
        else
            (memory->*programs)[number] = lines.ends_with(kLineEnd) ? lines : lines + kLineEnd;
    }
}

void CMotor::SetInputs(int inputs)
{
    if (std::exchange(m_inputs, inputs) != inputs && Wants(Reports::Inputs))
        Say(Reading(70));
}

void CMotor::Write(const Command& command)
{
    const auto entry = m_memory.values.find(command.Key());
    // A refused write gives no answer, whether the value is unknown, missing or locked.
    if (entry == m_memory.values.end() || !command.value || m_refusesWrites ||
        m_access < AccessNeeded(command))
        return;

    const std::string& name = entry->first;
    // A relative P0 counts from where the axis is, not from the last target: at position 400 with
    // P0=1000, adding 50 gives 450. The sum is made in 64 bits before it is cut to 32.
    const std::int64_t base = !command.relative ? 0 : name == "P0" ? State().position : entry->second;
    entry->second = static_cast<std::int32_t>(base + *command.value);

    // Protected parameters are kept at once; the other values wait for Store.
    if (IsProtected(command))
        m_stored.values.at(name) = entry->second;
    else if ((name == "S0" || name == "A0") && m_followsSingleValues)
        ApplyProfile("S0", "A0");
    else if (name == "K66")
        m_sinceSample = 0;
    else if (name == "R8" && entry->second == 1 && !m_firmware.thirdGeneration)
        StartExperiment(command);
}

void CMotor::Unlock(const Command& command)
{
    const std::int32_t password = command.value.value_or(0);
    // Zero never unlocks, so a password parameter of 0 opens nothing. A wrong or missing password
    // also takes away access given earlier.
    if (password != 0 && (password == Value("K0") || password == m_factoryCode))
        m_access = Access::Full;
    else if (password != 0 && password == Value("K15"))
        m_access = Access::Agent;
    else
        m_access = Access::Locked;
}

void CMotor::Store(const Command&)
{
    if (m_refusesWrites)
        return;
    m_stored = m_memory;
    SayEvent("Saved");
}

void CMotor::BeginProgram(const Command& command)
{
    m_recorder.Begin(command, m_refusesWrites);
}

void CMotor::SwitchOutput(const Command& command)
{
    const int output = command.index.value_or(0);
    if (output < 1 || output > m_firmware.sizes.outputs)
        return;
    const bool on = command.name == "O";
    // Outputs count from 1 and bits from 0, so output 3 is the bit of value 4. Switching to the
    // state it already has reports nothing.
    const int bit = 1 << (output - 1);
    const int before = std::exchange(m_outputs, on ? m_outputs | bit : m_outputs & ~bit);
    if (before != m_outputs && Wants(Reports::Outputs))
        Say(Field("OUT" + std::to_string(output), m_number, on ? 1 : 0));
}

void CMotor::Calibrate(const Command& command)
{
    if (command.index == kCalibrationCommand && Status() != MotorStatus::Moving)
        m_calibrationTimeLeft = kCalibrationTime;
}

} // namespace zenthra::sim
