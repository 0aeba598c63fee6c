#pragma once

#include "setup_tool/design/controller/controller_form.h"
#include "setup_tool/design/controller/controller_session.h"
#include "setup_tool/design/dialogs/progress_dialogs.h"
#include "setup_tool/design/forms/design_view.h"

namespace zenthra {

/// Design, simulation and test: the view that leads from an unknown load to a tested controller with a few
/// sliders.
class CController_DST final : public CDesignView {
public:
    CController_DST();

    void OnInitialUpdate() override;
    void OnDestroy() override;

private:
    int Motor() const override { return m_settings.motorId.ToInt(); }
    /// In a PPI loop the gains, else the value that unlocks the gains.
    void ReadMotor() override;
    void OnExperimentEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;
    void BindFields();
    void ConnectControls();
    void ReadMotorGains();
    /// The fields of the gains that the motor did not report stay empty.
    void ShowFields();
    void OnMotorSelected();
    void OnMotorTypeChanged();
    void OnLoadInertiaChange();
    void OnViscosityTyped();

    void OnSliderMoved(void (CControllerSession::*follow)());
    void OnDesignControl();
    void OnTestKindChosen();
    void DesignGains();
    void ShowVerdict();
    void SendToMotor();
    Delivery SendGains();

    void OnStartTest();
    void OnStopTest();

    // controller_identification.cpp
    enum class Sweep { None, Running, Ended };

    void StartIdentification();
    void OnSweepReport(std::int32_t motorEvent, std::int32_t value);
    void OnLastFrequencyPauseOver();
    void ConcludeIdentification();
    void AbandonIdentification();
    void EndSweepOfSelectedMotor();
    void StopIdentification();
    void AcceptEstimate();

    CControllerSession m_session;
    ControllerSettings& m_settings = m_session.m_settings;
    CControllerForm m_form{*this};

    bool m_bShowingFields = false;
    Sweep m_sweep = Sweep::None;
    QTimer m_lastFrequencyPause;
    QPointer<CInertiaIdentDlg> m_progress;
};

} // namespace zenthra
