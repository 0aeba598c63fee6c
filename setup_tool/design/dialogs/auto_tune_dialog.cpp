/*
 * Runs a frequency sweep from a modal dialog and returns the inertia that it identifies. Start
 * checks the settings, makes a new CInertiaSweep and sends its script; the motor's events then
 * arrive in OnMotorEvent, pass through the sweep and are shown by ShowResults. Run makes the
 * dialog the event target while it is open. m_shaking is set from the start of a sweep to its end
 * and tells Run whether the motor has to be stopped on closing.
 */
#include "setup_tool/design/dialogs/auto_tune_dialog.h"

#include "platform/qt/modal.h"
#include "setup_tool/design/forms/controls.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/design/model/motor_table.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"

namespace zenthra {

CAutoTuneDlg::CAutoTuneDlg(QWidget* parent, const Setup& setup)
    : QDialog(parent), m_setup(setup), m_strEstimate(setup.estimate)
{
    setObjectName("autoTune");
    setWindowTitle(Caption("design", "Auto Tunning Module"));

    const SweepFields sweep;
    QGridLayout* settings = Table({}, 1);
    sweep.AddTo(*settings);
    sweep.Bind(m_settingFields, m_settings);
    auto* start = Named<QPushButton>("startAutoTuning", Caption("design", "Start Auto Tunning"));
    QPushButton* accept = NewOkButton(*this);
    accept->setText(Caption("design", "Accept"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(
        Row({Group("sweepGroup", Caption("design", "Auto Tuning Setting of Motor Side"), settings),
             NewResultsGroup()}));
    layout->addLayout(Row({start, Stretch(), accept, NewCancelButton(*this)}));

    Connect(start, &QPushButton::clicked, this, &CAutoTuneDlg::Start);
    m_settingFields.Push();
    m_resultFields.Push();
}

QWidget* CAutoTuneDlg::NewResultsGroup()
{
    // Binds by reference to the member itself, so ShowResults has to assign into m_report and
    // m_strEstimate before it pushes.
    const auto field = [this](const char* name, auto& value) {
        QLineEdit* edit = NewReadOnlyField(name, 10);
        m_resultFields.Bind(edit, value);
        return edit;
    };
    const QString inertia = m_setup.unitFactor == kMetricFactor
                                ? Caption("design", "Estimated Inertia(g.cm^2)")
                                : Caption("design", "Estimated Inertia(oz.in.s^2)");
    return Group(
        "resultsGroup", Caption("design", "Experimental Results"),
        Table({{new QLabel(Caption("design", "Current Freq.(HZ)")),
                field("currentFrequency", m_report.frequency)},
               {new QLabel(Caption("design", "Iq(Sampling Value)")), field("current", m_report.current)},
               {new QLabel(Caption("design", "Amplitude(Pulse)")),
                field("measuredAmplitude", m_report.amplitude)},
               {Named<QLabel>("estimateLabel", inertia), field("estimate", m_strEstimate)}},
              1));
}

std::optional<double> CAutoTuneDlg::Run()
{
    // Both guards last until the method returns, so they still stand while a running sweep is
    // being stopped below.
    const CPowerOnHold hold;
    const CEventTargetGuard target(this);
    const bool accepted = RunModal(*this) == Accepted;
    // Nobody would watch the current limit any more.
    if (m_shaking && TheLink().IsOpen())
        StopExperiment(m_setup.motor);
    // Without a sweep that has identified the inertia there is nothing to accept: the text still shows what
    // the caller had, or a single frequency's estimate.
    if (!accepted || !m_sweep || !m_sweep->HasIdentified())
        return std::nullopt;
    return m_strEstimate.ToDouble();
}

void CAutoTuneDlg::Start()
{
    if (!m_settingFields.Pull() || !m_settings.Validate())
        return;
    // Replaces an earlier sweep together with its result: after a restart, Accept returns a value
    // only if the new sweep identifies the inertia.
    m_sweep.emplace(m_settings, m_setup.currentScale, m_setup.unitFactor);
    // Set before the script goes out, so that closing the dialog from here on stops the motor.
    m_shaking = true;
    ShowResults();
    RunScriptOn(m_setup.motor, SweepScript(m_settings, m_setup.dialect));
}

void CAutoTuneDlg::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    // The dialog receives events as soon as it is open, which can be before the first Start.
    if (!m_sweep)
        return;
    using enum CInertiaSweep::Progress;
    const auto progress = m_sweep->Take(motorEvent, record.m_nValue);
    if (progress == NegativeFrequency)
        ReportNegativeFrequency(this);
    if (progress == CurrentLimit)
        StopExperiment(m_setup.motor);
    // A negative frequency does not count as an end: m_shaking stays set, and closing the dialog
    // still stops the motor.
    if (progress == CurrentLimit || progress == Finished)
        m_shaking = false;
    ShowResults();
}

void CAutoTuneDlg::ShowResults()
{
    m_report = m_sweep->LastReport();
    // A sweep without an estimate yet leaves the previous text on show, at first the caller's.
    if (!m_sweep->EstimateText().IsEmpty())
        m_strEstimate = m_sweep->EstimateText();
    m_resultFields.Push();
}

} // namespace zenthra
