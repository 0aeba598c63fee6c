/*
 * Turns slider moves and motor data into tuning values, design inputs, gains and graphs for the
 * controller view. Much of it branches on IsPpi(): an H-infinity loop is designed anew by
 * m_design, while a P-PI loop only records its gains in m_motorGains. Open loads the settings from
 * which the rotor inertia, the plant and the simulation follow, so it comes before the rest. An
 * identification goes from StartIdentification through TakeSweepReport, once for each report, to
 * AcceptEstimate, which feeds the measured load into OnLoadInertiaChange.
 */
#include "setup_tool/design/controller/controller_session.h"

#include "interfaces/motor_event.h"
#include "setup_tool/resources/strings/design.h"

namespace zenthra {
namespace {

constexpr Translatable kControllerHints =
    OMBRIX_TEXT("design", "Hints of chosing design parameters\r\n\r\n"
                          "Response: Large -> fast response\r\n\r\n"
                          "Robustness: Large -> great unmodelled\r\ndynamics\r\n");
constexpr Translatable kNegativeH7Advice = OMBRIX_TEXT(
    "design",
    "h7 < 0 is not implemented in the firmware.\r\n Choose other Response and Robustness values and "
    "design the controller again.");
constexpr Translatable kSweepEnded = OMBRIX_TEXT("design", "The Identification Process\r\nis terminated\r\n");

} // namespace

void CControllerSession::Open(ControlLaw law)
{
    m_law = law;
    if (!IsPpi())
        m_settings.instruction = LoadString(kControllerHints);
    // The stored record has its own instruction text, so the hints are set before loading and
    // serve as the default.
    LoadSettings(m_settings);
    // Replaces the loaded current scale with that of the motor type and zeroes the simulated
    // inertia. It must therefore precede ApplyLoad, which sets the simulated inertia to the load.
    ApplyMotorType();
    if (IsPpi())
        TakeMotorGains({});
    else
        ApplyLoad();

    // The estimate is still the bare rotor here. A simulated load of 460 and a rotor of 200 put
    // the slider at 4600 / 200 = 23; an estimate that reads as 0 leaves it alone, as it is the
    // divisor.
    if (const std::int32_t estimate = m_strEstimate.ToLong(); estimate != 0)
        m_nSimulatedInertiaSlider = TruncateToInt(m_settings.simulatedInertia * 10 / estimate);
}

void CControllerSession::TakeMotorGains(const PpiGains& gains)
{
    // Without an answer a gain is where its slider stands, for the simulation: the stored value may be that
    // of an H-infinity design.
    m_motorGains = gains;
    ControllerSettings& s = m_settings;
    // Assignment runs from right to left: the slider takes the gain, then the tuning value takes
    // the slider's. A gain that the motor reported goes in as it came; only the fallback from the
    // stored slider is clamped.
    s.tuning.robustness = s.tuning.robustnessSlider =
        gains.positionP.value_or(kPositionPScale.Clamp(s.tuning.robustnessSlider));
    s.tuning.response = s.tuning.responseSlider =
        gains.speedP.value_or(kSpeedPScale.Clamp(s.tuning.responseSlider));
    s.velocityI = s.velocityISlider = gains.speedI.value_or(kSpeedIScale.Clamp(s.velocityISlider));
}

void CControllerSession::ApplyMotorType()
{
    m_strEstimate.Format("%f", RotorInertia());
    m_dViscosity = 0;
    m_settings.currentScale = MotorTypeAt(m_settings.motorType).CurrentScale();
    m_settings.simulatedInertia = 0;
}

void CControllerSession::ApplyLoad()
{
    m_settings.plantText = WithPlantGain(m_settings.plantText, PlantGainWith(m_settings.loadInertia));
    m_settings.simulatedInertia = m_settings.loadInertia;
}

void CControllerSession::OnMotorTypeChanged()
{
    ApplyMotorType();
    OnLoadInertiaChange();
}

void CControllerSession::OnLoadInertiaChange()
{
    // In a P-PI loop the preset below would overwrite the motor's position and speed gains, which
    // live in the same tuning fields.
    if (IsPpi())
        return;
    ApplyLoad();
    m_settings.tuning.PresetFor(m_settings.loadInertia / m_settings.unitFactor);
}

void CControllerSession::OnResponseMoved()
{
    m_settings.tuning.response = m_settings.tuning.responseSlider;
    if (IsPpi())
        m_motorGains.speedP = m_settings.tuning.responseSlider;
    DesignGains();
}

void CControllerSession::OnRobustnessMoved()
{
    m_settings.tuning.robustness = m_settings.tuning.robustnessSlider / (IsPpi() ? 1 : kRobustnessSteps);
    if (IsPpi())
        m_motorGains.positionP = m_settings.tuning.robustnessSlider;
    DesignGains();
}

void CControllerSession::OnVelocityIMoved()
{
    // The integral gain is not among the design inputs, so no new design follows.
    m_settings.velocityI = m_settings.velocityISlider;
    if (IsPpi())
        m_motorGains.speedI = m_settings.velocityISlider;
}

void CControllerSession::OnSimulatedInertiaMoved()
{
    m_settings.simulatedInertia = SimulatedLoadAt(m_nSimulatedInertiaSlider, RotorInertia());
    // Changes the simulation only. Inputs() works from loadInertia, so gains already designed stay
    // sendable.
    m_design.SetSimulationPlant(PlantGainWith(m_settings.simulatedInertia));
}

// Builds the inputs afresh and stores nothing, so that SendableGains can compare them with those
// of the last design. A robustness of 20 gives the W2 numerator "[1 10/20.000000]", with the
// quotient left as text.
DesignInputs CControllerSession::Inputs() const
{
    const ControllerSettings& s = m_settings;
    const double gain = PlantGainWith(s.loadInertia);
    // The plant text that is kept has rounded the viscosity to two decimals.
    return {.plantText = FormatText("Num=[0 0 %f]\r\nDen=[1 %f 0]", gain, m_dViscosity),
            .w1Text = FormatText("Num=[0.1, %f]\r\nDen=[1 0]\r\n", s.tuning.response),
            .w2Text = FormatText("Num=[1 10/%f]\r\nDen=[1 150]\r\nmul=[1 41.5 987]\r\n", s.tuning.robustness),
            .plantGain = gain,
            .d1 = s.tuning.response,
            .d2 = s.tuning.robustness,
            .gamma = s.gamma,
            .currentScale = s.currentScale};
}

void CControllerSession::ReadDesign()
{
    ControllerSettings& s = m_settings;
    const DesignInputs inputs = Inputs();
    // The settings get the rounded plant text, while m_design reads the exact one in inputs.
    s.plantText = PlantText(inputs.plantGain, m_dViscosity);
    s.w1Text = inputs.w1Text;
    s.w2Text = inputs.w2Text;
    m_design.ReadEditors(inputs);
}

void CControllerSession::DesignGains()
{
    ReadDesign();
    if (IsPpi())
        return;
    m_design.DesignGains();
    // Until the first H-infinity design this is empty and equals no inputs, so SendableGains
    // returns nothing.
    m_designedInputs = Inputs();
    m_lightPayload = IsLightPayload(RotorInertia(), m_settings.loadInertia);
    m_settings.instruction = Report(true);
}

CText CControllerSession::Report(bool listGains) const
{
    // The design's own advice names the inputs of the H-infinity view; this view sets them with its sliders.
    return m_design.HasNegativeH7() ? LoadString(kNegativeH7Advice) : m_design.Report(listGains);
}

// Gains of 40, 120 and 15 give "K52=40,K53=120,K54=15". The first two are held as doubles, hence
// the truncation for %d.
CText CControllerSession::PpiGainLine() const
{
    const ControllerSettings& s = m_settings;
    return FormatText("K52=%d,K53=%d,K54=%d\r", TruncateToInt(s.tuning.robustness),
                      TruncateToInt(s.tuning.response), s.velocityI);
}

Curve CControllerSession::SimulateStep(double height) const
{
    if (!IsPpi())
        return StepResponse(m_design, height);
    const ControllerSettings& s = m_settings;
    return StepResponse(PpiLoop{.positionP = s.tuning.robustness,
                                .speedP = s.tuning.response,
                                .speedI = static_cast<double>(s.velocityI),
                                .totalInertia = s.simulatedInertia + RotorInertia(),
                                .viscosity = m_dViscosity,
                                .currentScale = s.currentScale},
                        height);
}

Graph CControllerSession::FirstGraph()
{
    const GraphType kind = IsPpi() ? GraphType::StepResponse : m_settings.plotKind;
    switch (kind) {
    case GraphType::Weights: return ComputeGraph(GraphType::Sensitivity, m_design);
    case GraphType::ComplementarySensitivity: return {kind, EmptyBodePlot()};
    case GraphType::StepResponse: return {kind, StepResponsePlot()};
    default: return ComputeGraph(kind, m_design);
    }
}

Plot CControllerSession::StepResponsePlot()
{
    Plot plot = StepPlot(SimulateStep(IsPpi() ? m_nTestAmplitude : kSimulatedStepHeight));
    plot.layout.y.label = kPulseLabel;
    m_design.EndSimulation();
    return plot;
}

Plot CControllerSession::EmptyBodePlot()
{
    return {WideFrequencyTestLayout(), {}};
}

std::optional<ResponseTest> CControllerSession::PrepareTest(ScriptDialect dialect)
{
    ControllerSettings& s = m_settings;
    if (s.test != TestKind::None)
        s.testScript = TestScript(s.test, dialect);
    // Read even when no test is selected and the stored script stands, because a P-PI step plot
    // takes its height from here.
    m_nTestAmplitude = TestAmplitude(s.testScript, dialect);

    if (IsStepTest(s.test)) {
        s.instruction = LoadString(IDS_STEP_TEST_STARTED);
        return ResponseTest{{StepTestLayout(2, m_nTestAmplitude), {}},
                            StepPlotter(SimulateStep(m_nTestAmplitude), 0)};
    }
    if (IsFrequencyTest(s.test)) {
        s.instruction = LoadString(IDS_FREQUENCY_TEST_STARTED);
        return ResponseTest{
            {FrequencyTestLayout(3), {}},
            FrequencyPointPlotter(ComputeComplementarySensitivity(m_design), m_nTestAmplitude)};
    }
    return std::nullopt;
}

CText CControllerSession::StartIdentification(ScriptDialect dialect)
{
    m_sweep.emplace(m_sweepSettings, m_settings.currentScale, m_settings.unitFactor);
    m_settings.instruction = LoadString(IDS_IDENTIFICATION_STARTED);

    // Only the copy for the motor is raised: with an end frequency of 50 the Registers script asks
    // for 51, while m_sweep still works with 50.
    SweepSettings commanded = m_sweepSettings;
    if (dialect == ScriptDialect::Registers)
        ++commanded.endFrequency;
    return SweepScript(commanded, dialect);
}

CInertiaSweep::Progress CControllerSession::TakeSweepReport(std::int32_t motorEvent, std::int32_t value)
{
    using enum CInertiaSweep::Progress;
    const auto progress = m_sweep->Take(motorEvent, value);
    if (!m_sweep->EstimateText().IsEmpty())
        m_strEstimate = m_sweep->EstimateText();

    CText& instruction = m_settings.instruction;
    if (motorEvent == MotorEvent::Amplitude)
        instruction += FormatText("Pos = %d\r\n", value);
    if (progress == CurrentLimit || progress == Finished)
        instruction = LoadString(kSweepEnded);
    // Comes after the ending text, which replaces the whole log, so that the reading that ended
    // the sweep still shows below it.
    if (motorEvent == MotorEvent::Iq1)
        instruction += FormatText("T, Iq = %d %d\r\n", m_sweep->LastReport().frequency, value);
    return progress;
}

void CControllerSession::AcceptEstimate()
{
    // The estimate includes the rotor. With a rotor of 200, an estimate of 650 gives a load of
    // 450, and one of 180 gives 0 instead of a negative load.
    const double load = std::max(m_strEstimate.ToDouble() - RotorInertia(), 0.0);
    const bool changed = load != m_settings.loadInertia;
    m_settings.loadInertia = m_settings.simulatedInertia = load;
    m_nSimulatedInertiaSlider = TruncateToInt(load);
    // For an unchanged load the call is skipped, as it would preset the tuning again and lose what
    // the user set on the sliders.
    if (changed)
        OnLoadInertiaChange();
}

} // namespace zenthra
