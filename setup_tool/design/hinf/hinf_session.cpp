/*
 * Keeps the settings of the design view in step with each other and runs the design on them. A
 * change of motor or load passes through the inertias to the plant text and the tuning preset.
 * Inertias are stored in g.cm^2 and converted only where text is written or read. DesignGains()
 * keeps a copy of the inputs that it used, and the gains count as sendable only while the current
 * inputs still equal that copy.
 */
#include "setup_tool/design/hinf/hinf_session.h"

namespace zenthra {
namespace {

/// Positions up to here are the motor at rest before the step.
constexpr std::int32_t kRestingPosition = 10;

constexpr Translatable kHinfHints =
    OMBRIX_TEXT("design", "The hints of chosing design parameters for\r\n Hinf controller\r\n\r\n"
                          "Gamma: Large value means bad tolerance of\r\n unmodelled dynamics\r\n\r\n"
                          "d1: Large value means fast system response\r\n\r\n"
                          "d2: Large value means great unmodelled\r\n      dynamics\r\n");

} // namespace

void CHinfSession::Open()
{
    // The hints go in before loading because the results text is itself one of the fields that a
    // settings file brings along.
    m_settings.results = LoadString(kHinfHints);
    // The coefficient that the file keeps may be a typed one, which a new opening, as after a change of
    // language, must not replace.
    const bool loaded = LoadSettings(m_settings);
    // The unit captions are in the file too. Deriving them again from the imperial flag makes the
    // two agree.
    if (loaded)
        ShowUnit();
    const double kept = m_settings.torqueCoefficient;
    ApplyMotorTable();
    if (loaded)
        m_settings.torqueCoefficient = kept;
    // Only the plant text follows the load here. FollowLoad() would also preset the tuning and so
    // override the one just loaded.
    UpdatePlantText();
}

void CHinfSession::Save() const
{
    SaveSettings(m_settings);
}

void CHinfSession::ApplyMotorTable()
{
    HinfSettings& s = m_settings;
    const MotorType& motor = MotorTypeAt(s.motorType);
    // The load must be set before ShowInertias() formats it. Without the hold, the present load
    // outlives a change of motor.
    if (s.holdMaxLoad)
        s.loadInertia = motor.maxLoadInertia;
    s.torqueCoefficient = motor.CurrentScale();
    ShowInertias();
}

void CHinfSession::ShowInertias()
{
    HinfSettings& s = m_settings;
    // Inertias in oz.in.s^2 are small numbers: 100 g.cm^2 is about 0.0014, where four decimals
    // leave two digits. The exponent format keeps five.
    const char* format = s.imperial ? "%8.4e" : "%8.4f";
    s.loadInertiaText.Format(format, s.loadInertia * s.UnitFactor());
    s.motorInertiaText.Format(format, RotorInertia() * s.UnitFactor());
    m_loadTextUnread = false;
    m_dSimLoadInertia = SimulatedLoad() * s.UnitFactor();
}

void CHinfSession::UpdatePlantText()
{
    m_settings.plantText =
        WithPlantGain(m_settings.plantText, PlantGain(RotorInertia() + m_settings.loadInertia));
}

// For changes of the load itself. Both steps read the stored load, so it has to be up to date
// before the call.
void CHinfSession::FollowLoad()
{
    UpdatePlantText();
    m_settings.tuning.PresetFor(m_settings.loadInertia);
}

void CHinfSession::ShowUnit()
{
    m_settings.loadInertiaUnit = m_settings.motorInertiaUnit = m_settings.imperial ? "oz.in.s^2" : "g.cm^2";
}

void CHinfSession::OnMotorChanged()
{
    ApplyMotorTable();
    FollowLoad();
}

void CHinfSession::OnLoadTextChanged()
{
    // What reads as 0 is mostly a number that is still being typed.
    const CText& text = m_settings.loadInertiaText;
    // "0." and "0.0" read as zero without being "0", so they leave the load as it was and mark the
    // text as unread, which holds back sending. A plain "0" is taken as no load.
    const double typed = text.ToDouble();
    m_loadTextUnread = !std::isfinite(typed) || (typed == 0 && text != "0");
    if (!m_loadTextUnread)
        m_settings.loadInertia = typed / m_settings.UnitFactor();
    FollowLoad();
}

void CHinfSession::SetImperial(bool imperial)
{
    // The inertias are kept in g.cm^2, so a load that was identified or typed while the hold was on stays,
    // and so does the tuning.
    m_settings.imperial = imperial;
    ShowUnit();
    // Writes the text anew from the stored load, so an entry that was only half typed is replaced
    // and no longer counts as unread.
    ShowInertias();
}

void CHinfSession::TakeIdentifiedInertia(double total)
{
    HinfSettings& s = m_settings;
    // The total includes the rotor, which is taken off in the display unit; a total below the
    // rotor's inertia gives 0. The load is then read back from the rounded text, so that the
    // design uses what is shown: in metric, 150 less a rotor of 26.4 is 123.6, shown as 1.24e+02
    // and stored as 124.
    s.loadInertiaText.Format("%5.2e", std::max(total - RotorInertia() * s.UnitFactor(), 0.0));
    s.loadInertia = s.loadInertiaText.ToDouble() / s.UnitFactor();
    m_loadTextUnread = false;
    FollowLoad();
}

// Serves both as the input of the design and as the key that tells whether its gains are still
// current. A value that affects the gains but is left out here could change without making them
// stale.
DesignInputs CHinfSession::Inputs() const
{
    const HinfSettings& s = m_settings;
    return {.plantText = s.plantText,
            .w1Text = s.w1Text,
            .w2Text = s.w2Text,
            .plantGain = PlantGain(RotorInertia() + s.loadInertia),
            .d1 = s.tuning.response,
            .d2 = s.tuning.robustness,
            .gamma = s.gamma,
            .currentScale = s.torqueCoefficient};
}

void CHinfSession::ReadEditors()
{
    m_design.ReadEditors(Inputs());
}

void CHinfSession::DesignGains(bool listGains)
{
    ReadEditors();
    m_design.DesignGains();
    // Stored whether or not the design succeeded; m_design itself decides if it has gains to send.
    m_designedInputs = Inputs();
    m_lightPayload = IsLightPayload(RotorInertia(), m_settings.loadInertia);
    m_settings.results = m_design.Report(listGains);
}

// Changes only the simulated plant. The simulated load is not part of Inputs(), so moving the
// slider leaves the gains sendable.
void CHinfSession::SimulateLoad()
{
    m_dSimLoadInertia = SimulatedLoad() * m_settings.UnitFactor();
    m_design.SetSimulationPlant(PlantGain(RotorInertia() + SimulatedLoad()));
}

Graph CHinfSession::Compute(GraphType type)
{
    Graph graph = ComputeGraph(type, m_design);
    if (m_settings.showData) {
        // The reason why a design cannot be sent stays in sight.
        const CText refusal = SendableGains() ? CText() : m_design.Report(false) + "\r\n\r\n";
        m_settings.results = refusal + graph.Listing();
    }
    return graph;
}

std::optional<ResponseTest> CHinfSession::PrepareTest(ScriptDialect dialect)
{
    const std::int32_t amplitude = TestAmplitude(m_settings.testConditions, dialect);
    if (IsStepTest(m_settings.test)) {
        m_settings.results = LoadString(OMBRIX_TEXT("design", "Step Response\r\n"));
        PlotLayout layout = StepTestLayout(2, amplitude);
        layout.y.label = kPlainYLabel;
        // The plot starts without samples. The plotter gets the response computed from the design
        // at the test's own amplitude, so the two are on one scale.
        return ResponseTest{{layout, {}}, StepPlotter(StepResponse(m_design, amplitude), kRestingPosition)};
    }
    if (IsFrequencyTest(m_settings.test)) {
        m_settings.results = LoadString(OMBRIX_TEXT("design", "Frequency Response\r\n"));
        PlotLayout layout = WideFrequencyTestLayout();
        layout.x.label = OMBRIX_TEXT("design", "Freq(Hz)");
        return ResponseTest{{layout, {}},
                            FrequencyBandPlotter(ComputeComplementarySensitivity(m_design), amplitude)};
    }
    return std::nullopt;
}

} // namespace zenthra
