#include "simulator/motor/bank_run.h"

#include "simulator/motor/firmware.h"

#include <utility>

namespace zenthra::sim {

CBankRun::CBankRun(int bank, const MotorMemory& memory, CAxis& axis)
    : m_bank(bank), m_memory(memory), m_axis(axis), m_speed(memory.values.at("S0")),
      m_acceleration(memory.values.at("A0"))
{
    Enter(bank);
}

std::optional<Command> CBankRun::Step()
{
    if (m_wait > 0)
        --m_wait;
    if (!IsBetweenSteps() || IsPaused())
        return std::nullopt;
    if (std::exchange(m_interrupted, false))
        Move(m_target);
    if (!IsBetweenSteps() || m_next == m_steps.size())
        return std::nullopt;

    Command step = m_steps[m_next++];
    const auto entry = m_memory.values.find(step.Key());
    const std::int32_t value = entry == m_memory.values.end() ? 0 : entry->second;
    if (step.name == "S")
        m_speed = value;
    else if (step.name == "A")
        m_acceleration = value;
    else if (step.name == "T")
        m_wait = value;
    else if (step.name == "P")
        Move(step.relative ? m_axis.Position() + value : value);
    else if (step.name == "J")
        Enter(step.index.value_or(0));
    else if (step.name == "O" || step.name == "F")
        return step;
    return std::nullopt;
}

void CBankRun::PauseNow()
{
    m_pace = Pace::Paused;
    m_interrupted = m_axis.IsMoving();
    m_axis.Brake();
}

void CBankRun::StepBack()
{
    // Back over the move that ran last, to the one before it.
    for (int moves = 0; moves < 2 && m_next > 0;)
        moves += m_steps[--m_next].name == "P" ? 1 : 0;
    m_interrupted = false;
    StepForward();
}

void CBankRun::Enter(int bank)
{
    const auto found = m_memory.banks.find(bank);
    m_steps = ParseCommands(found == m_memory.banks.end() ? "" : found->second);
    m_next = 0;
}

void CBankRun::Move(double target)
{
    m_target = target;
    m_axis.SetProfile(1.0 * m_speed * SpeedUnit(m_memory), 1000.0 * m_acceleration);
    m_axis.MoveTo(target);
    if (m_pace == Pace::OneMotion)
        m_pace = Pace::Paused;
}

} // namespace zenthra::sim
