#pragma once

#include "setup_tool/design/forms/design_view.h"
#include "setup_tool/design/hinf/hinf_form.h"
#include "setup_tool/design/hinf/hinf_session.h"

namespace zenthra {

/// The view in which an H-infinity controller is designed from its weights, looked at, sent and tested.
class CHinfDesign final : public CDesignView {
public:
    CHinfDesign();

    void OnInitialUpdate() override;
    void OnDestroy() override;

    /// Makes the graph list name the plot that is shown.
    void SelectGraphFromPlot();
    /// Asks the motor itself which test scripts it takes. Without a version in its answer nothing changes.
    void ReadFirmwareVersion();

private:
    /// The view unlocks motor 1 with motor 1's value, so motor 1 is the one that it designs for.
    int Motor() const override { return 1; }
    void ReadMotor() override;
    void OnExperimentEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;

    void BindFields();
    void ConnectSettings();
    void ConnectDesign();
    void HandleCommands();
    void ShowSettings();
    /// Reads the controls, lets `change` work on the settings, and shows them again.
    void Change(const std::function<void()>& change);

    void OnSelchangeDesignMode();
    void OnSelchangeMotor();
    void OnMetric();
    void OnImperial();
    void OnChangeLoadInertia();
    void OnHoldMaxLoad(bool hold);
    void OnDetermineLoadInertia();
    void OnEditorChanged();
    void OnInputTyped(const QLineEdit& edit);

    void DesignGains();
    void DesignAndPlot(GraphType type);
    void OnSelchangeGraphType(int index);
    void OnDesignGainsClick();
    void OnDesignSlider(double& value, double newValue);
    void OnSimulationSlider();
    void OnShowHParameters();
    void OnShowGraphData();
    void Replot();

    void SendGains();
    void RunTest();

    CHinfSession m_session;
    HinfSettings& m_settings = m_session.m_settings;
    CHinfForm m_form{*this};
    /// "Design Gains" shows the step response whatever the list says.
    GraphType m_plotKind = GraphType::StepResponse;
    ScriptDialect m_dialect = ScriptDialect::Registers;
};

} // namespace zenthra
