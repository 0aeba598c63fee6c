#include "setup_tool/design/controller/controller_dst.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/resources/strings/design.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

#include <QScopedValueRollback>

namespace zenthra {
namespace {

bool HasThirdGenerationMotor(const CMainFrame& frame)
{
    return frame.m_strFirmwareVersion.Contains("3.");
}

std::optional<std::int32_t> AskForGain(CCommLink& link, int motor, const char* parameter)
{
    // On a closed link the value stays as it is.
    std::int32_t value = kTimedOut;
    CText reply;
    link.SendAndCollect(motor, parameter, "*", reply, value);
    return value != kTimedOut ? std::optional(value) : std::nullopt;
}

} // namespace

CController_DST::CController_DST()
{
    setObjectName("controllerDesign");
    UseChart(*m_form.chart);
    BindFields();
    ConnectControls();
    HandleEditCommands();
    setFocusProxy(m_form.motorType);
}

void CController_DST::BindFields()
{
    const auto bindRow = [this](const SliderRow& row, std::int32_t& position, auto& value) {
        m_fields.Bind(row.slider, position);
        m_fields.Bind(row.value, value);
    };
    m_fields.BindText(m_form.motorId, m_settings.motorId);
    m_fields.BindIndex(m_form.motorType, m_settings.motorType);
    m_form.sweep.Bind(m_fields, m_session.m_sweepSettings);
    m_fields.Bind(m_form.estimate, m_session.m_strEstimate);
    m_fields.Bind(m_form.loadInertia, m_settings.loadInertia);
    m_fields.Bind(m_form.viscosity, m_session.m_dViscosity);
    bindRow(m_form.robustness, m_settings.tuning.robustnessSlider, m_settings.tuning.robustness);
    bindRow(m_form.response, m_settings.tuning.responseSlider, m_settings.tuning.response);
    bindRow(m_form.velocityI, m_settings.velocityISlider, m_settings.velocityI);
    bindRow(m_form.simulatedInertia, m_session.m_nSimulatedInertiaSlider, m_settings.simulatedInertia);
    m_fields.BindId(m_form.tests, m_settings.test);
    m_fields.Bind(m_form.instruction, m_settings.instruction);
}

void CController_DST::ConnectControls()
{
    using Self = CController_DST;
    const std::pair<const QPushButton*, void (Self::*)()> buttons[] = {
        {m_form.startIdentification, &Self::StartIdentification},
        {m_form.stopIdentification, &Self::StopIdentification},
        {m_form.acceptEstimate, &Self::AcceptEstimate},
        {m_form.designControl, &Self::OnDesignControl},
        {m_form.send, &Self::SendToMotor},
        {m_form.startTest, &Self::OnStartTest},
        {m_form.stopTest, &Self::OnStopTest},
    };
    for (const auto& [button, handler] : buttons)
        Connect(button, &QPushButton::clicked, this, handler);

    const std::pair<const QSlider*, void (CControllerSession::*)()> sliders[] = {
        {m_form.robustness.slider, &CControllerSession::OnRobustnessMoved},
        {m_form.response.slider, &CControllerSession::OnResponseMoved},
        {m_form.velocityI.slider, &CControllerSession::OnVelocityIMoved},
        {m_form.simulatedInertia.slider, &CControllerSession::OnSimulatedInertiaMoved},
    };
    for (const auto& row : sliders)
        Connect(row.first, &QSlider::valueChanged, this,
                [this, follow = row.second] { OnSliderMoved(follow); });

    Connect(m_form.motorId, &QComboBox::activated, this, &Self::OnMotorSelected);
    Connect(m_form.motorType, &QComboBox::activated, this, &Self::OnMotorTypeChanged);
    Connect(m_form.loadInertia, &QLineEdit::textChanged, this, &Self::OnLoadInertiaChange);
    Connect(m_form.viscosity, &QLineEdit::textEdited, this, &Self::OnViscosityTyped);
    Connect(m_form.tests, &QButtonGroup::idClicked, this, &Self::OnTestKindChosen);
    m_lastFrequencyPause.setSingleShot(true);
    m_lastFrequencyPause.setTimerType(Qt::PreciseTimer);
    Connect(&m_lastFrequencyPause, &QTimer::timeout, this, &Self::OnLastFrequencyPauseOver);
}

void CController_DST::OnInitialUpdate()
{
    if (HasThirdGenerationMotor(m_frame))
        m_frame.m_bNoVendorToken = false;
    m_session.Open(m_frame.IsVendorMotor() ? ControlLaw::Hinf : ControlLaw::Ppi);
    m_settings.motorId = CText(m_app.m_nCurrentMotor);
    if (m_session.IsPpi())
        m_form.UsePpiControls();
    else
        m_form.UseHinfControls();
    ShowFields();
    LabelChartLines();
    m_frame.SetMessageText(LoadString(IDS_READY));

    m_form.send->setEnabled(false);
    ReadMotor();
    if (m_session.IsPpi())
        ReadWriteEnable();

    DesignGains();
    ShowGraph(m_session.FirstGraph());
    setFocus();
}

void CController_DST::ReadMotor()
{
    MarkRead();
    if (!m_session.IsPpi()) {
        ReadWriteEnable();
        return;
    }
    // A power-on brings back the gains that the motor stored, and leaves no reason to keep those that the
    // user had set and not sent.
    ReadMotorGains();
    ShowPlot(m_session.StepResponsePlot());
}

void CController_DST::ReadMotorGains()
{
    const int motor = Motor();
    const PpiGains gains{AskForGain(m_link, motor, "K52"), AskForGain(m_link, motor, "K53"),
                         AskForGain(m_link, motor, "K54")};
    m_session.TakeMotorGains(gains);
    ShowVerdict();
    if (!gains.positionP || !gains.speedP || !gains.speedI)
        ReportNoAnswer();
}

void CController_DST::ShowFields()
{
    // Filling the sliders is no move of the user's.
    const QScopedValueRollback showing(m_bShowingFields, true);
    m_fields.Push();
    if (!m_session.IsPpi())
        return;
    const PpiGains& gains = m_session.MotorGains();
    const std::pair<const std::optional<std::int32_t>&, QLineEdit*> shown[] = {
        {gains.positionP, m_form.robustness.value},
        {gains.speedP, m_form.response.value},
        {gains.speedI, m_form.velocityI.value},
    };
    for (const auto& [gain, field] : shown) {
        if (!gain)
            field->clear();
    }
}

void CController_DST::OnDestroy()
{
    AbandonIdentification();
    ReleaseMotor({kStreamingOff, kStreamingOffAndStop});
    if (HasThirdGenerationMotor(m_frame))
        m_frame.m_bNoVendorToken = true;

    m_fields.Pull();
    m_settings.xScale = m_form.chart->GetxScale();
    SaveSettings(m_settings);
}

void CController_DST::OnMotorSelected()
{
    // The current limit of a sweep that goes on behind a closed progress dialog is watched through the
    // selected motor, so the sweep ends, on the motor that runs it, before another motor is selected.
    if (m_sweep != Sweep::None)
        EndSweepOfSelectedMotor();
    m_fields.PullQuietly(m_form.motorId);
    m_link.SendLine("." + m_settings.motorId);
    m_app.m_nCurrentMotor = m_settings.motorId.ToInt();
    // Each motor has gains and a value of its own, and refuses gains that come with another's.
    ReadMotor();
}

void CController_DST::OnMotorTypeChanged()
{
    m_fields.Pull();
    m_session.OnMotorTypeChanged();
    ShowVerdict();
}

void CController_DST::OnLoadInertiaChange()
{
    // The load keeps its value while its text is no number, which the design was not made for either.
    if (!m_fields.PullQuietly(m_form.loadInertia)) {
        if (!m_session.IsPpi())
            m_form.send->setEnabled(false);
        return;
    }
    m_fields.Pull();
    m_session.OnLoadInertiaChange();
    ShowVerdict();
}

void CController_DST::OnViscosityTyped()
{
    // The design was made with the viscosity as it was, and a number still being typed is none.
    const bool read = m_fields.PullQuietly(m_form.viscosity);
    m_form.send->setEnabled(read && m_session.IsSendable());
}

void CController_DST::OnSliderMoved(void (CControllerSession::*follow)())
{
    if (m_bShowingFields)
        return;
    m_fields.Pull();
    (m_session.*follow)();
    ShowVerdict();
    ShowPlot(m_session.StepResponsePlot());
}

void CController_DST::OnDesignControl()
{
    m_fields.Pull();
    m_settings.plotKind = GraphType::StepResponse;
    DesignGains();
    ShowPlot(m_session.StepResponsePlot());
}

void CController_DST::OnTestKindChosen()
{
    m_fields.Pull();
    m_settings.plotKind = GraphType::StepResponse;
    DesignGains();
    ShowPlot(IsStepTest(m_settings.test) ? m_session.StepResponsePlot()
                                         : CControllerSession::EmptyBodePlot());
}

void CController_DST::DesignGains()
{
    m_session.DesignGains();
    ShowVerdict();
}

void CController_DST::ShowVerdict()
{
    ShowFields();
    m_form.send->setEnabled(m_session.IsSendable());
    // A design that only waits to be made again needs no reason.
    const bool refused = !m_session.IsPpi() && m_session.IsRefused();
    m_form.refusal->setVisible(refused);
    if (refused)
        m_form.refusal->setText(ToWidgetText(m_session.Verdict()));
}

void CController_DST::SendToMotor()
{
    if (!m_fields.Pull() || (m_session.IsPpi() && !RequireCurrentReading()))
        return;
    const CText previous = std::exchange(m_settings.instruction, LoadString(IDS_SENDING_GAINS));
    ShowFields();

    const Delivery delivery = SendGains();
    m_settings.instruction = delivery == Delivery::Sent ? LoadString(IDS_DATA_IS_SENT) : previous;
    ShowVerdict();
    if (delivery == Delivery::Sent)
        ShowMessage(m_settings.instruction);
    else if (delivery == Delivery::PortClosed && !m_session.IsPpi())
        m_form.send->setEnabled(false);
}

CDesignView::Delivery CController_DST::SendGains()
{
    if (m_session.IsPpi())
        return m_session.IsSendable() ? Deliver(m_session.PpiGainLine()) : Delivery::NotSent;
    const std::optional<Gains> gains = m_session.SendableGains();
    // The instruction text, which lists the gains, stays hidden in this view.
    return gains ? SendDesign(*gains, m_session.HasLightPayload(), m_session.GainReport())
                 : Delivery::NotSent;
}

void CController_DST::OnStartTest()
{
    if (!m_fields.Pull())
        return;
    BeginRecording(m_session.PrepareTest(Dialect()));
    ShowFields();
    StartScript(m_settings.testScript);
    AwaitTest(m_settings.test);
}

void CController_DST::OnStopTest()
{
    StopExperiment(Motor());
    m_settings.instruction = LoadString(IDS_TEST_STOPPED);
    m_fields.Push(m_form.instruction);
}

void CController_DST::OnExperimentEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    if (IsSweepReport(motorEvent)) {
        OnSweepReport(motorEvent, record.m_nValue);
    } else if (motorEvent == MotorEvent::Sample && m_recorder.IsRecording()) {
        AddSamples(m_recorder.Take(record.m_nValue, m_settings.instruction));
        m_fields.Push(m_form.instruction);
    }
}

} // namespace zenthra
