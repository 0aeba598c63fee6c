#pragma once

#include "setup_tool/factory/remote/control_mode.h"
#include "setup_tool/factory/web/web_client.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zenthra {

/// Asks who joins which remote help session, and to control what. It changes nothing itself, so the link
/// keeps to its own motor unless a session does start.
class CRemoteSessionDlg final : public QDialog {
public:
    CRemoteSessionDlg(CText relayBase, QWidget* parent);

    void accept() override;
    /// Also ends a request that is under way.
    void reject() override;

    // The answers, after OK.
    CText m_strUserName;
    /// Empty when there is no session to join.
    CText m_strSessionId;
    ControlMode m_mode;

private:
    void LayOut();
    void OnSelChangeHaveId();
    std::optional<std::int32_t> AskHighestSessionId();

    const CText m_relayBase;
    CWebClient m_web;
    std::stop_source m_cancel;

    QWidget* m_fields;
    QLineEdit* m_userName;
    QComboBox* m_haveId;
    QLabel* m_sessionIdLabel;
    QLineEdit* m_sessionId;
    QComboBox* m_controlMode;
    QPushButton* m_ok = nullptr;
};

} // namespace zenthra
