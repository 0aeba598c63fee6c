#pragma once

#include "common/text/text.h"

#include <QStatusBar>

#include <functional>

class QLabel;

namespace zenthra {

class CCommLink;

/// The five panes: messages, the motor, the port, and the bytes received and transmitted.
class CMainStatusBar final : public QStatusBar {
public:
    explicit CMainStatusBar(QWidget* parent);

    /// Room for a prompt beside four full panes.
    int ComfortableWidth() const;

    void SetMessageText(const CText& text);

    void ShowVersion(const CText& version, bool echoOn);
    void ShowResponseMode(const CText& version, bool echoOn);
    /// Port -1 is none.
    void ShowPortStatus(int port, const CCommLink& link);

    void CountReceived(int bytes);
    void CountTransmitted(int bytes);

    /// Says the same again in the language in force.
    void Retranslate();

private:
    struct Pane {
        QLabel* label = nullptr;
        std::function<CText()> text;
    };

    Pane AddPane(const char* name);
    static void Show(Pane& pane, std::function<CText()> text);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* m_message;
    /// What comes back after a command's prompt.
    QString m_messageText;
    Pane m_motor;
    Pane m_port;
    Pane m_received;
    Pane m_transmitted;
    int m_nRxBytes = 0;
    int m_nTxBytes = 0;
};

} // namespace zenthra
