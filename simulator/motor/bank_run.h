#pragma once

#include "simulator/motor/axis.h"
#include "simulator/motor/command.h"
#include "simulator/motor_state.h"

namespace zenthra::sim {

/// A bank program on its way: S and A choose a profile, P moves, T waits, O and F switch an output and J
/// jumps to a bank. Any other step is passed over.
class CBankRun {
public:
    CBankRun(int bank, const MotorMemory& memory, CAxis& axis);

    /// Starts the next step once the one before is over. Gives a step that is the motor's to carry out.
    std::optional<Command> Step();

    void PauseNow();
    void PauseAfterMotion() { m_pace = Pace::Paused; }
    void Resume() { m_pace = Pace::Running; }
    void StepForward() { m_pace = Pace::OneMotion; }
    void StepBack();

    int Bank() const { return m_bank; }
    bool IsPaused() const { return m_pace == Pace::Paused; }
    bool IsFinished() const { return IsBetweenSteps() && m_next == m_steps.size() && !IsPaused(); }
    bool IsBetweenSteps() const { return !m_axis.IsMoving() && m_wait <= 0; }

private:
    enum class Pace { Running, OneMotion, Paused };

    void Enter(int bank);
    void Move(double target);

    int m_bank;
    const MotorMemory& m_memory;
    CAxis& m_axis;
    std::vector<Command> m_steps;
    std::size_t m_next = 0;
    Pace m_pace = Pace::Running;
    std::int32_t m_speed;
    std::int32_t m_acceleration;
    std::int32_t m_wait = 0;
    double m_target = 0;
    bool m_interrupted = false; ///< The move to m_target is still to be finished.
};

} // namespace zenthra::sim
