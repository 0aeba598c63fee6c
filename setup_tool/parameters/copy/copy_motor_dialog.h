#pragma once

#include "setup_tool/parameters/copy/motor_copy.h"
#include "setup_tool/shell/event_target.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace zenthra {

/// "Copy One Motor to the Other". It cannot be closed in the middle of a read or a copy.
class CCopyMotorDlg final : public QDialog, public IEventTarget {
public:
    CCopyMotorDlg();

    int exec() override;
    void done(int result) override;

private:
    void LayOut();
    void OnInitDialog();
    void OnRead();
    void OnCopy();
    void Work(const std::function<void()>& job);
    void EnableControls();
    void ShowStatus(const CText& status);

    CMotorCopy m_copy;
    bool m_bWorking = false;

    QComboBox* m_source;
    QComboBox* m_destination;
    QPushButton* m_readButton;
    QPushButton* m_copyButton;
    QPushButton* m_okButton;
    QPlainTextEdit* m_status;
};

} // namespace zenthra
