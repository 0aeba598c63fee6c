#pragma once

#include "setup_tool/design/forms/design_view.h"
#include "setup_tool/design/stiffness/stiffness_form.h"
#include "setup_tool/design/stiffness/stiffness_settings.h"

namespace zenthra {

/// The design view of the third generation, whose controller has one setting: its stiffness H0.
class CControlDesignTest_ZT2 final : public CDesignView {
public:
    CControlDesignTest_ZT2();

    void OnInitialUpdate() override;
    void OnDestroy() override;

private:
    /// The one that the motor ID names, or else the one that the frame works with.
    int Motor() const override;
    void ReadMotor() override;
    void OnExperimentEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;
    /// A stiffness that is not known leaves nothing to send until the user sets one.
    void SetStiffnessKnown(bool known);
    void OnMotorSelected();
    void OnSliderMoved(int position);
    void OnSend();
    void OnStart();

    StiffnessSettings m_settings;
    std::int32_t m_nStiffness = 0;
    bool m_bStiffnessKnown = true;
    /// Whether m_nStiffness is not what the user set in this view: what the motor reported, or the settings
    /// file's slider position, neither of which may be written to a motor that did not report it.
    bool m_bStiffnessFromMotor = true;
    TestKind m_test = TestKind::Step;
    CStiffnessForm m_form{*this};
};

} // namespace zenthra
