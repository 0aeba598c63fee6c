#pragma once

#include "setup_tool/shell/event_target.h"
#include "setup_tool/shell/terminal/jog.h"
#include "setup_tool/shell/terminal/jog_form.h"

#include <QDialog>
#include <QTimer>

namespace zenthra {

/// Runs a motor for as long as the user holds the speed slider. Run it with RunModal(); however it ends, it
/// stops the motor.
class CJogDlg final : public QDialog, public IEventTarget {
public:
    CJogDlg();

    int exec() override;
    void OnCommResult(std::int32_t motor, std::int32_t messageId) override;
    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;

private:
    void OnInitDialog();
    void OnMotorChosen();
    void OnResolutionChosen();
    void OnMaxSpeedEdited();
    void OnMaxAccelEdited();
    void OnAccelChosen(int acceleration);
    void FollowSpeedSlider();

    void ShowResolution();
    void ReadResolutionAgain();
    void RunLocked(const std::function<void()>& procedure);

    CJog m_jog;
    CJogForm m_form{*this};
    QTimer m_catchUp;
    bool m_bLocked = false;
    /// A power-on has made the motor's K37 unknown, and it is to be read when no procedure runs.
    bool m_bReadAgain = false;
};

} // namespace zenthra
