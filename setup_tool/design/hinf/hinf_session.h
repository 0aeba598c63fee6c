#pragma once

#include "setup_tool/design/hinf/hinf_settings.h"
#include "setup_tool/design/model/response_test.h"

namespace zenthra {

/// The rules of the H-infinity design view: how its settings follow each other, and what is designed from
/// them.
class CHinfSession {
public:
    /// Starts from the settings file, or else from the defaults.
    void Open();
    void Save() const;

    /// Takes the rotor, the coefficient and, while that is held, the load from the motor table.
    void OnMotorChanged();
    void OnLoadTextChanged();
    /// Changes only how the inertias are shown.
    void SetImperial(bool imperial);
    /// In the display unit.
    void TakeIdentifiedInertia(double total);

    void ReadEditors();
    void DesignGains(bool listGains);
    void SimulateLoad();
    /// Also lists the graph in the results, when its data are to be shown.
    Graph Compute(GraphType type);

    /// Nothing while no kind of test is selected.
    std::optional<ResponseTest> PrepareTest(ScriptDialect dialect);

    /// Nothing once an input has changed since the design, or while the load shown is no number: the gains
    /// are then not those of what the view shows.
    std::optional<Gains> SendableGains() const
    {
        return !m_loadTextUnread && Inputs() == m_designedInputs ? m_design.SendableGains() : std::nullopt;
    }
    /// The gains of the last design, or only that it succeeded, and the warning that goes with them.
    CText GainReport(bool listGains) const { return m_design.Report(listGains); }
    /// Of the last design, whatever the load has become since.
    bool HasLightPayload() const { return m_lightPayload; }

    HinfSettings m_settings;
    /// In the display unit.
    double m_dSimLoadInertia = 0;

private:
    double RotorInertia() const { return MotorTypeAt(m_settings.motorType).rotorInertia; }
    double SimulatedLoad() const { return SimulatedLoadAt(m_settings.simulationSlider, RotorInertia()); }
    DesignInputs Inputs() const;
    void ApplyMotorTable();
    void ShowInertias();
    void UpdatePlantText();
    void FollowLoad();
    void ShowUnit();

    CLoopDesign m_design;
    std::optional<DesignInputs> m_designedInputs;
    /// The load keeps its value while its text reads as no number, as when it is being retyped.
    bool m_loadTextUnread = false;
    bool m_lightPayload = false;
};

} // namespace zenthra
