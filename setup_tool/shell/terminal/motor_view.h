#pragma once

#include "setup_tool/shell/form_view.h"
#include "setup_tool/shell/terminal/terminal_form.h"

namespace zenthra {

class IRemoteHelp;

/// The characters that the terminal's response pane keeps at most, the latest.
inline constexpr int kResponseLimit = 10000;

/// The terminal: lines and scripts go to the motors, and what was sent and answered stays on view.
class CMotorView final : public CFormView {
public:
    CMotorView();
    ~CMotorView() override;

    void OnInitialUpdate() override;
    void OnDestroy() override;
    void OnCommStateChanged() override;
    void OnCommReceived() override;
    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;
    void OnWebError() override { EndRemoteSession(); }

    CText ResponseText() const override;
    void SetResponseText(const CText& text) override;
    CText ScriptText() const override;
    void SetScriptText(const CText& text) override;

    /// Sends a text and logs it. Returns the number of bytes sent; with 0 nothing has changed.
    int SendCommandLine(CText text);
    /// The same for a script, which goes through the server's interpreter or out as it stands.
    int SendScript(const CText& text, bool viaInterpreter);

    // For the remote help session.
    void SetSentText(const CText& text);
    void LogSent(const CText& text);
    void EndRemoteSession();

    CText BuildTranscript() const;

    /// The number after the first "." of a command text, or -1.
    static int ParseMotorNumber(const CText& text);

private:
    void ConnectControls();
    void QuietenLine();
    void QueryFirstStatus();
    void StopStreaming();

    int Motor() const;
    void SelectMotorOf(const CText& text);
    void OnMotorChosen();
    void OnLineButton(const CTerminalForm::LineButton& entry);

    void OnFocusChanged(const QWidget* from, const QWidget* to);
    void SendText();
    void SendTypedLine();
    void SendScriptWindow();
    void StopScript();

    IRemoteHelp* RemoteHelp() const;
    void OnConnect();

    void OnFileOpen();
    void OnSave();
    void OnEmail();

    CTerminalForm m_form{*this};
    QMetaObject::Connection m_focusWatch;
    /// Stays as it is while the Send button has the focus.
    bool m_bCommandLineFocus = false;
    /// A new terminal drops what it receives, so lines that are typed meanwhile wait.
    bool m_bDroppingReplies = false;
    std::vector<CText> m_typedAhead;
    /// The language that the terminal speaks.
    const bool m_bJapanese;
};

} // namespace zenthra
