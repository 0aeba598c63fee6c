#pragma once

#include "setup_tool/design/controller/controller_settings.h"
#include "setup_tool/design/model/response_test.h"

namespace zenthra {

/// The maker's own motors take an H-infinity design, the others three gains of a P-PI loop.
enum class ControlLaw { Hinf, Ppi };

/// What the motor holds in K52 to K54; nothing where it did not answer.
struct PpiGains {
    std::optional<std::int32_t> positionP;
    std::optional<std::int32_t> speedP;
    std::optional<std::int32_t> speedI;
};

/// The rules of the controller design and simulation view.
class CControllerSession {
public:
    /// Starts from the settings file, or else from the defaults.
    void Open(ControlLaw law);
    bool IsPpi() const { return m_law == ControlLaw::Ppi; }
    /// A gain that did not come stays unknown, and nothing is sent, until the user sets it on its slider.
    void TakeMotorGains(const PpiGains& gains);
    const PpiGains& MotorGains() const { return m_motorGains; }

    void OnMotorTypeChanged();
    void OnLoadInertiaChange();
    /// Each takes the position of its slider.
    void OnResponseMoved();
    void OnRobustnessMoved();
    void OnVelocityIMoved();
    void OnSimulatedInertiaMoved();

    /// Reads the sliders into the design, and designs unless the loop is a PPI one.
    void DesignGains();
    bool IsSendable() const
    {
        return IsPpi() ? m_motorGains.positionP && m_motorGains.speedP && m_motorGains.speedI
                       : SendableGains().has_value();
    }
    /// Nothing once an input has changed since the design: its gains are not what the view shows.
    std::optional<Gains> SendableGains() const
    {
        return Inputs() == m_designedInputs ? m_design.SendableGains() : std::nullopt;
    }
    /// Whether the last H-infinity design failed its checks, and why, or that it passed.
    bool IsRefused() const { return !m_design.SendableGains(); }
    CText Verdict() const { return Report(false); }
    /// The gains of the last design, and the warning that goes with them.
    CText GainReport() const { return Report(true); }
    /// Of the last design, whatever the load has become since.
    bool HasLightPayload() const { return m_lightPayload; }
    CText PpiGainLine() const;

    Graph FirstGraph();
    Plot StepResponsePlot();
    static Plot EmptyBodePlot();
    /// Also chooses the script. Nothing while no kind of test is selected.
    std::optional<ResponseTest> PrepareTest(ScriptDialect dialect);

    /// Returns the script of the sweep.
    CText StartIdentification(ScriptDialect dialect);
    CInertiaSweep::Progress TakeSweepReport(std::int32_t motorEvent, std::int32_t value);
    /// Once the sweep has ended.
    bool IdentificationSucceeded() const { return m_sweep && m_sweep->HasIdentified(); }
    /// Takes the estimate less the rotor for the load.
    void AcceptEstimate();

    ControllerSettings m_settings;
    SweepSettings m_sweepSettings;
    CText m_strEstimate;
    double m_dViscosity = 0;
    std::int32_t m_nSimulatedInertiaSlider = 0;

private:
    double RotorInertia() const
    {
        return MotorTypeAt(m_settings.motorType).rotorInertia * m_settings.unitFactor;
    }
    double PlantGainWith(double load) const
    {
        return PlantGain((load + RotorInertia()) / m_settings.unitFactor);
    }
    void ApplyMotorType();
    void ApplyLoad();
    DesignInputs Inputs() const;
    void ReadDesign();
    CText Report(bool listGains) const;
    Curve SimulateStep(double height) const;

    ControlLaw m_law = ControlLaw::Hinf;
    /// In a PPI loop, the gains as the motor holds them or the user has set them.
    PpiGains m_motorGains;
    CLoopDesign m_design;
    std::optional<DesignInputs> m_designedInputs;
    bool m_lightPayload = false;
    std::optional<CInertiaSweep> m_sweep;
    std::int32_t m_nTestAmplitude = 1000;
};

} // namespace zenthra
