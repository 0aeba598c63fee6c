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
    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;

private:
    /// The one that the motor ID names, or else the one that the frame works with.
    int Motor() const override;
    void ReadStiffness();
    void ShowStiffnessUnknown();
    void OnMotorSelected();
    void OnSliderMoved(int position);
    void OnSend();
    void OnStart();

    StiffnessSettings m_settings;
    std::int32_t m_nStiffness = 0;
    TestKind m_test = TestKind::Step;
    CStiffnessForm m_form{*this};
};

} // namespace zenthra
