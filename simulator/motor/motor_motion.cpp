#include "simulator/motor/motor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zenthra::sim {

void CMotor::Step(bool lineHasRoom)
{
    if (m_axis.IsMoving())
        StepAxis();
    if (m_bankRun)
        StepBankRun();
    if (m_experiment && lineHasRoom)
        StepExperiment();
    if (m_calibrationTimeLeft > 0 && --m_calibrationTimeLeft == 0) {
        ++m_calibrations;
        m_output += Listings().Announcement();
    }
    StepStream(lineHasRoom);
}

bool CMotor::NeedsTime() const
{
    return Status() == MotorStatus::Moving || m_calibrationTimeLeft > 0 || StreamedValue();
}

void CMotor::FillLine()
{
    if (Value("K67") <= 0)
        StepStream(true);
}

void CMotor::Enable(const Command&)
{
    if (!std::exchange(m_enabled, true) && Wants(Reports::Status))
        SayEvent("Enable");
}

void CMotor::Disable(const Command&)
{
    Abandon();
    m_axis.HaltAt(std::round(m_axis.Position()));
    if (std::exchange(m_enabled, false) && Wants(Reports::Status))
        SayEvent("Disable");
}

void CMotor::StartMove(const Command&)
{
    if (!BeginMotion())
        return;
    MoveTo(Value("P0"), "S0", "A0");
    m_followsSingleValues = true;
}

void CMotor::StartPath(const Command&)
{
    if (!BeginMotion())
        return;
    // This axis' share of a line (R3 = 0) or an arc of R3 around a centre R1 away. Only the end is exact.
    const auto cosine = [](double tenths) { return std::cos(tenths * std::numbers::pi / 1800); };
    const double phase = Value("R2");
    const double share = Value("R3") == 0 ? cosine(phase) : cosine(phase + Value("R3")) - cosine(phase);
    MoveTo(std::round(m_axis.Position() + Value("R1") * share), "S15", "A0");
}

void CMotor::GoToOrigin(const Command& command)
{
    constexpr int kSetOrigin = 2;
    if (command.index == kSetOrigin) {
        const bool wasMoving = Status() == MotorStatus::Moving;
        Abandon();
        m_axis.HaltAt(0);
        if (wasMoving)
            ReportStatus();
    } else if (BeginMotion()) {
        MoveTo(0, "K42", "K43");
        m_seeksOrigin = !command.index;
    }
}

void CMotor::Stop(const Command&)
{
    if (m_bankRun && !m_bankRun->IsPaused())
        return m_bankRun->PauseNow();

    const bool wasShaking = m_experiment.has_value();
    Abandon();
    m_axis.Brake();
    if (wasShaking)
        ReportStatus();
}

void CMotor::RunBank(const Command& command)
{
    if (m_bankRun && command.index.value_or(m_bankRun->Bank()) == m_bankRun->Bank())
        m_bankRun->Resume();
    else if (command.index && BeginMotion()) {
        m_axis.Brake();
        m_bankRun.emplace(*command.index, m_memory, m_axis);
    }
}

void CMotor::PauseBank(const Command&)
{
    if (m_bankRun && m_bankRun->IsPaused())
        m_bankRun.reset();
    else if (m_bankRun)
        m_bankRun->PauseAfterMotion();
}

void CMotor::StepBank(const Command& command)
{
    if (!m_bankRun || !m_bankRun->IsPaused())
        return;
    if (command.name == ">")
        m_bankRun->StepForward();
    else
        m_bankRun->StepBack();
}

void CMotor::SetExperiment(const Command& command)
{
    ExperimentSettings& settings = m_experimentSettings;
    std::int32_t& setting = command.name == "AMP"    ? settings.amplitude
                            : command.name == "FRQS" ? settings.first
                            : command.name == "FRQE" ? settings.last
                                                     : settings.type;
    setting = command.value.value_or(setting);
}

void CMotor::StartExperiment(const Command& command)
{
    // Each generation knows only its own dialect: the third has words, the others use the R registers.
    if (m_firmware.thirdGeneration != (command.name == "AT"))
        return;
    ExperimentSettings settings = m_experimentSettings;
    if (!m_firmware.thirdGeneration) {
        settings = {.type = Value("R7"), .amplitude = Value("R1"), .first = Value("R5"), .last = Value("R6")};
        if (settings.IsStep()) // R5 counts samples.
            settings.first = std::clamp(settings.first, 0, 30000) * std::clamp(Value("K67"), 1, 30000);
    }
    if ((settings.IsStep() || settings.IsSweep()) && BeginMotion()) {
        m_axis.HaltAt(std::round(m_axis.Position()));
        m_experiment.emplace(settings, CClosedLoop(m_firmware.law, m_memory, m_load), m_load, m_number);
    }
}

bool CMotor::BeginMotion()
{
    if (m_enabled)
        Abandon();
    else
        ReportStatus();
    return m_enabled;
}

void CMotor::MoveTo(double target, const char* speed, const char* acceleration)
{
    ApplyProfile(speed, acceleration);
    m_axis.MoveTo(target);
}

void CMotor::ApplyProfile(const char* speed, const char* acceleration)
{
    m_axis.SetProfile(1.0 * Value(speed) * SpeedUnit(m_memory), 1000.0 * Value(acceleration));
}

void CMotor::StepAxis()
{
    m_axis.Step();
    if (m_axis.IsMoving() || m_bankRun)
        return;
    // The status comes first: a host goes on at "Origin", and would take a later one for its next move's.
    ReportStatus();
    if (m_seeksOrigin)
        SayEvent("Origin");
    Abandon();
}

void CMotor::StepBankRun()
{
    if (const std::optional<Command> output = m_bankRun->Step())
        SwitchOutput(*output);
    if (m_bankRun->IsFinished()) {
        m_bankRun.reset();
        ReportStatus();
        SayEvent("End!");
    }
}

void CMotor::StepExperiment()
{
    if (!m_experiment->IsFinished()) {
        m_output += m_experiment->Step(Value("K66"), Value("K67"));
        return;
    }
    m_experiment.reset();
    ReportStatus();
}

void CMotor::StepStream(bool lineHasRoom)
{
    if (++m_sinceSample < Value("K67") || !lineHasRoom)
        return;
    if (const std::optional<double> value = StreamedValue()) {
        m_output += Sample(*value, m_number);
        m_sinceSample = 0;
        ++m_samplesSent;
    }
}

void CMotor::Abandon()
{
    m_bankRun.reset();
    m_experiment.reset();
    m_seeksOrigin = false;
    m_followsSingleValues = false;
}

} // namespace zenthra::sim
