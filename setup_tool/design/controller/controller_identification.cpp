// The controller design view's identification of the inertia. The motor runs the sweep; the view watches the
// current, and goes on doing so when the user closes the progress dialog without stopping the motor.

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "setup_tool/design/controller/controller_dst.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/shell/link/comm_link.h"
#include "setup_tool/shell/link/stopping.h"

namespace zenthra {
namespace {

/// Ten periods, and a second more.
std::chrono::milliseconds TimeToMeasure(std::int32_t frequency)
{
    return std::chrono::milliseconds(10000 / (frequency + 1) + 1000);
}

void StopAtCurrentLimit(CCommLink& link, int motor)
{
    SendStop(link, AddressLine("]", motor), "", kScratchSlot, 0);
}

} // namespace

void CController_DST::StartIdentification()
{
    if (!m_fields.Pull() || !m_session.m_sweepSettings.Validate())
        return;
    AbandonIdentification();
    RunScriptOn(Motor(), m_session.StartIdentification(Dialect()));
    m_sweep = Sweep::Running;
    ShowFields();

    CInertiaIdentDlg progress(this, Motor());
    m_progress = &progress;
    progress.Run();
    ReadAgainIfStale();
    // Only an identification that has succeeded replaces the load that the user set.
    if (progress.WasStopped())
        AbandonIdentification();
    else if (m_session.IdentificationSucceeded())
        AcceptEstimate();
}

void CController_DST::OnSweepReport(std::int32_t motorEvent, std::int32_t value)
{
    // The older firmware is asked for one frequency more than is measured, and the limit holds for that too.
    if (m_sweep == Sweep::Ended && motorEvent == MotorEvent::Iq1 &&
        value > m_session.m_sweepSettings.maxCurrent)
        StopAtCurrentLimit(m_link, Motor());
    if (m_sweep != Sweep::Running)
        return;
    using enum CInertiaSweep::Progress;
    switch (m_session.TakeSweepReport(motorEvent, value)) {
    case GoesOn: break;
    case NegativeFrequency: ReportNegativeFrequency(this); break;
    case LastFrequencyBegun: m_lastFrequencyPause.start(TimeToMeasure(value)); break;
    case CurrentLimit: StopAtCurrentLimit(m_link, Motor()); [[fallthrough]];
    case Finished:
        m_sweep = Sweep::Ended;
        AfterThisEvent(this, [this] { ConcludeIdentification(); });
        break;
    }
    m_fields.Push(m_form.estimate);
    m_fields.Push(m_form.instruction);
}

void CController_DST::OnLastFrequencyPauseOver()
{
    QueueLine(Motor(), "R7=32220\r\n");
    ConcludeIdentification();
}

void CController_DST::ConcludeIdentification()
{
    // The dialog stays up through the pause, so that no other experiment can start before its line has gone
    // out.
    if (m_sweep != Sweep::Ended || m_lastFrequencyPause.isActive())
        return;
    m_sweep = Sweep::None;
    if (m_session.IdentificationSucceeded())
        ShowMessage(LoadString(IDS_IDENTIFICATION_SUCCEEDED), LoadString(IDS_INERTIA_IDENTIFICATION));
    else
        ShowMessage(LoadString(IDS_CHANGE_IDENTIFICATION_SETTINGS), LoadString(IDS_IDENTIFICATION_FAILED));
    // With the dialog up, the estimate is taken once it has closed.
    if (m_progress)
        m_progress->reject();
    else if (m_session.IdentificationSucceeded())
        AcceptEstimate();
}

void CController_DST::AbandonIdentification()
{
    m_sweep = Sweep::None;
    m_lastFrequencyPause.stop();
}

void CController_DST::EndSweepOfSelectedMotor()
{
    StopExperiment(Motor());
    // A sweep that has reached its end waits only for the line that would go to this motor.
    if (m_sweep == Sweep::Ended) {
        m_lastFrequencyPause.stop();
        ConcludeIdentification();
        return;
    }
    AbandonIdentification();
    m_settings.instruction = LoadString(IDS_IDENTIFICATION_STOPPED);
    m_fields.Push(m_form.instruction);
}

void CController_DST::StopIdentification()
{
    StopExperiment(Motor());
    AbandonIdentification();
    m_settings.instruction = LoadString(IDS_IDENTIFICATION_STOPPED);
    m_fields.Push(m_form.instruction);
    ShowMessage(LoadString(IDS_IDENTIFICATION_TERMINATED));
}

void CController_DST::AcceptEstimate()
{
    m_fields.Pull();
    m_session.AcceptEstimate();
    // The identified load is not the one that the last design was made for.
    ShowVerdict();
}

} // namespace zenthra
