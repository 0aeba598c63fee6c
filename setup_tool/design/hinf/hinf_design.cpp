#include "setup_tool/design/hinf/hinf_design.h"

#include "interfaces/motor_event.h"
#include "setup_tool/design/dialogs/auto_tune_dialog.h"
#include "setup_tool/design/forms/experiment.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {
namespace {

constexpr std::pair<Command, GraphType> kPlotCommands[] = {
    {Command::DesignGains, GraphType::StepResponse},
    {Command::ShowWeights, GraphType::Weights},
    {Command::ShowSensitivity, GraphType::Sensitivity},
    {Command::ShowComplementarySensitivity, GraphType::ComplementarySensitivity},
    {Command::ShowBothSensitivities, GraphType::BothSensitivities},
    {Command::ShowEigenvalues, GraphType::Eigenvalues},
    {Command::ShowStepResponse, GraphType::StepResponse},
};

} // namespace

CHinfDesign::CHinfDesign()
{
    setObjectName("hinfDesign");
    UseChart(*m_form.chart);
    BindFields();
    ConnectSettings();
    ConnectDesign();
    HandleCommands();
}

void CHinfDesign::BindFields()
{
    m_fields.BindIndex(m_form.designMode, m_settings.designMode);
    m_fields.BindIndex(m_form.motorType, m_settings.motorType);
    m_fields.Bind(m_form.torqueCoefficient, m_settings.torqueCoefficient);
    m_fields.Bind(m_form.motorInertia, m_settings.motorInertiaText);
    m_fields.Bind(m_form.motorInertiaUnit, m_settings.motorInertiaUnit);
    m_fields.Bind(m_form.loadInertia, m_settings.loadInertiaText);
    m_fields.Bind(m_form.loadInertiaUnit, m_settings.loadInertiaUnit);
    m_fields.Bind(m_form.results, m_settings.results);
    m_fields.Bind(m_form.simulatedLoad, m_session.m_dSimLoadInertia);
    m_fields.Bind(m_form.simulationSlider, m_settings.simulationSlider);
    m_fields.BindIndex(m_form.graphType, m_settings.graphType);
    m_fields.Bind(m_form.plant, m_settings.plantText);
    m_fields.Bind(m_form.w1, m_settings.w1Text);
    m_fields.Bind(m_form.w2, m_settings.w2Text);
    m_fields.Bind(m_form.gamma, m_settings.gamma);
    m_fields.Bind(m_form.d1, m_settings.tuning.response);
    m_fields.Bind(m_form.d2, m_settings.tuning.robustness);
    m_fields.Bind(m_form.gammaSlider, m_settings.gammaSlider);
    m_fields.Bind(m_form.d1Slider, m_settings.tuning.responseSlider);
    m_fields.Bind(m_form.d2Slider, m_settings.tuning.robustnessSlider);
    m_fields.BindId(m_form.tests, m_settings.test);
    m_fields.Bind(m_form.testConditions, m_settings.testConditions);
}

void CHinfDesign::ConnectSettings()
{
    Connect(m_form.designMode, &QComboBox::activated, this, &CHinfDesign::OnSelchangeDesignMode);
    Connect(m_form.motorType, &QComboBox::activated, this, &CHinfDesign::OnSelchangeMotor);
    Connect(m_form.metric, &QAction::triggered, this, &CHinfDesign::OnMetric);
    Connect(m_form.imperial, &QAction::triggered, this, &CHinfDesign::OnImperial);
    Connect(m_form.holdMaxLoad, &QAction::triggered, this, &CHinfDesign::OnHoldMaxLoad);
    Connect(m_form.loadInertia, &QLineEdit::textChanged, this, &CHinfDesign::OnChangeLoadInertia);
    Connect(m_form.determineLoad, &QPushButton::clicked, this, &CHinfDesign::OnDetermineLoadInertia);
    for (const QPlainTextEdit* editor : {m_form.plant, m_form.w1, m_form.w2})
        Connect(editor, &QPlainTextEdit::textChanged, this, &CHinfDesign::OnEditorChanged);
    for (QLineEdit* edit : {m_form.torqueCoefficient, m_form.gamma, m_form.d1, m_form.d2})
        Connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnInputTyped(*edit); });
    Connect(m_form.tests, &QButtonGroup::idClicked, this, [this] {
        Change([this] { m_settings.testConditions = TestScript(m_settings.test, m_dialect); });
    });
}

void CHinfDesign::ConnectDesign()
{
    const auto connectSlider = [this](const QSlider* slider, double& value, double steps) {
        Connect(slider, &QSlider::valueChanged, this,
                [this, &value, steps](int position) { OnDesignSlider(value, position / steps); });
    };
    connectSlider(m_form.gammaSlider, m_settings.gamma, kGammaSteps);
    connectSlider(m_form.d1Slider, m_settings.tuning.response, 1);
    connectSlider(m_form.d2Slider, m_settings.tuning.robustness, kRobustnessSteps);
    Connect(m_form.simulationSlider, &QSlider::valueChanged, this, &CHinfDesign::OnSimulationSlider);
    Connect(m_form.graphType, &QComboBox::activated, this, &CHinfDesign::OnSelchangeGraphType);
    Connect(m_form.showHParameters, &QAction::triggered, this, &CHinfDesign::OnShowHParameters);
    Connect(m_form.showGraphData, &QAction::triggered, this, &CHinfDesign::OnShowGraphData);
    m_form.designGains->OnClick(Guarded(this, &CHinfDesign::OnDesignGainsClick));
    m_form.send->OnClick(Guarded(this, &CHinfDesign::SendGains));
    m_form.startTest->OnClick(Guarded(this, &CHinfDesign::RunTest));
}

void CHinfDesign::HandleCommands()
{
    for (const auto& row : kPlotCommands)
        HandleCommand(row.first, [this, type = row.second] { DesignAndPlot(type); });
    HandleCommand(Command::SendGains, [this] { SendGains(); });
    HandleCommand(Command::RunTest, [this] { RunTest(); });
    HandleEditCommands();
}

void CHinfDesign::OnInitialUpdate()
{
    m_dialect = Dialect();
    m_session.Open();
    ShowSettings();
    LabelChartLines();
    m_form.send->SetEnabled(false);
    ReadMotor();
    DesignAndPlot(m_settings.graphType);
}

void CHinfDesign::ReadMotor()
{
    MarkRead();
    ReadWriteEnable();
}

void CHinfDesign::OnDestroy()
{
    ReleaseMotor({kStreamingOffAndStop, kStreamingOff});
    m_fields.Pull();
    m_session.Save();
}

void CHinfDesign::SelectGraphFromPlot()
{
    Change([this] { m_settings.graphType = m_plotKind; });
}

void CHinfDesign::ReadFirmwareVersion()
{
    if (const std::optional<CText> version = VersionIn(m_link.Ask("%100", "HV")))
        m_dialect = DialectOf(*version);
}

void CHinfDesign::ShowSettings()
{
    m_fields.Push();

    const bool standard = m_settings.designMode == DesignMode::Standard;
    for (QPlainTextEdit* editor : {m_form.plant, m_form.w1, m_form.w2})
        SetReadOnly(*editor, standard);
    SetReadOnly(*m_form.gamma, standard);
    m_form.gammaSlider->setEnabled(!standard);
    SetReadOnly(*m_form.loadInertia, m_settings.holdMaxLoad);

    m_form.holdMaxLoad->setChecked(m_settings.holdMaxLoad);
    (m_settings.imperial ? m_form.imperial : m_form.metric)->setChecked(true);
    (m_settings.showData ? m_form.showGraphData : m_form.showHParameters)->setChecked(true);
    // A change of what the design was made from leaves nothing to send until the next design.
    m_form.send->SetEnabled(m_session.SendableGains().has_value());
}

void CHinfDesign::Change(const std::function<void()>& change)
{
    m_fields.Pull();
    change();
    ShowSettings();
}

void CHinfDesign::OnSelchangeDesignMode()
{
    Change([] {});
}

void CHinfDesign::OnSelchangeMotor()
{
    Change([this] { m_session.OnMotorChanged(); });
}

void CHinfDesign::OnMetric()
{
    Change([this] { m_session.SetImperial(false); });
}

void CHinfDesign::OnImperial()
{
    Change([this] { m_session.SetImperial(true); });
}

void CHinfDesign::OnChangeLoadInertia()
{
    Change([this] { m_session.OnLoadTextChanged(); });
}

void CHinfDesign::OnHoldMaxLoad(bool hold)
{
    Change([this, hold] {
        m_settings.holdMaxLoad = hold;
        if (hold)
            m_session.OnMotorChanged();
    });
}

void CHinfDesign::OnDetermineLoadInertia()
{
    if (!m_fields.Pull())
        return;
    CAutoTuneDlg dialog(this, {.motor = Motor(),
                               .dialect = m_dialect,
                               .currentScale = m_settings.torqueCoefficient,
                               .unitFactor = m_settings.UnitFactor(),
                               .estimate = m_settings.loadInertiaText});
    const std::optional<double> total = dialog.Run();
    ReadAgainIfStale();
    if (total)
        Change([&] { m_session.TakeIdentifiedInertia(*total); });
}

void CHinfDesign::OnEditorChanged()
{
    m_fields.Pull();
    m_session.ReadEditors();
    m_form.send->SetEnabled(m_session.SendableGains().has_value());
}

void CHinfDesign::OnInputTyped(const QLineEdit& edit)
{
    // A number still being typed is not yet what the design was made from either.
    const bool read = m_fields.PullQuietly(&edit);
    m_form.send->SetEnabled(read && m_session.SendableGains().has_value());
}

void CHinfDesign::DesignGains()
{
    m_session.DesignGains(m_frame.IsVendorMotor());
    m_form.send->SetEnabled(m_session.SendableGains().has_value());
}

void CHinfDesign::DesignAndPlot(GraphType type)
{
    m_fields.Pull();
    m_plotKind = type;
    DesignGains();
    Replot();
}

void CHinfDesign::OnSelchangeGraphType(int index)
{
    DesignAndPlot(static_cast<GraphType>(index));
}

void CHinfDesign::OnDesignGainsClick()
{
    DesignAndPlot(GraphType::StepResponse);
}

void CHinfDesign::OnDesignSlider(double& value, double newValue)
{
    m_fields.Pull();
    value = newValue;
    DesignGains();
    Replot();
}

void CHinfDesign::OnSimulationSlider()
{
    m_fields.Pull();
    m_session.SimulateLoad();
    Replot();
}

void CHinfDesign::OnShowHParameters()
{
    m_settings.showData = false;
    Change([this] { DesignGains(); });
}

void CHinfDesign::OnShowGraphData()
{
    m_settings.showData = true;
    DesignAndPlot(m_settings.graphType);
}

void CHinfDesign::Replot()
{
    const Graph graph = m_session.Compute(m_plotKind);
    m_fields.Push();
    ShowGraph(graph);
}

void CHinfDesign::SendGains()
{
    m_fields.Pull();
    const std::optional<Gains> gains = m_session.SendableGains();
    m_form.send->SetEnabled(gains.has_value());
    // The results may list graph data or a test's samples by now, so the question says what goes out.
    if (gains && SendDesign(*gains, m_session.HasLightPayload(),
                            m_session.GainReport(m_frame.IsVendorMotor())) == Delivery::PortClosed)
        m_form.send->SetEnabled(false);
}

void CHinfDesign::RunTest()
{
    Change([this] { BeginRecording(m_session.PrepareTest(m_dialect)); });
    m_link.m_pComm->DeletebgZTL();
    RunScriptOn(Motor(), m_settings.testConditions);
}

void CHinfDesign::OnExperimentEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    if (motorEvent != MotorEvent::Sample || !m_recorder.IsRecording())
        return;
    AddSamples(m_recorder.Take(record.m_nValue, m_settings.results));
    m_fields.Push(m_form.results);
}

} // namespace zenthra
