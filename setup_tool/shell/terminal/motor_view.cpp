#include "setup_tool/shell/terminal/motor_view.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/resources/strings/terminal.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/controls/k_button.h"
#include "setup_tool/shell/dialogs/email_dialog.h"
#include "setup_tool/shell/files/script_file.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/link/stopping.h"
#include "setup_tool/shell/main_frame.h"
#include "setup_tool/shell/terminal/first_motor.h"
#include "setup_tool/shell/terminal/listed_motors.h"
#include "setup_tool/shell/terminal/remote_help.h"
#include "setup_tool/shell/terminal/text_pane.h"
#include "setup_tool/shell/terminal/text_printing.h"
#include "setup_tool/shell/terminal/transcript.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

} // namespace

CMotorView::CMotorView() : m_bJapanese(m_frame.IsJapanese())
{
    setObjectName("terminal");
    setFocusProxy(m_form.commandLine);
    m_form.ShowMotorClass(m_frame.IsVendorMotor());
    if (m_frame.m_bRemoteSession)
        m_form.ShowChatMode(true);
    if (m_app.m_nCurrentMotor >= 1 && m_app.m_nCurrentMotor <= kListedMotors)
        m_form.motor->setCurrentIndex(m_app.m_nCurrentMotor - 1);

    ConnectControls();
    HandleEditCommands();
    HandleCommand(Command::FileOpen, [this] { OnFileOpen(); });
}

// The focus moves while the controls are being deleted.
CMotorView::~CMotorView()
{
    disconnect(m_focusWatch);
}

void CMotorView::ConnectControls()
{
    Connect(m_form.commandLine, &QLineEdit::returnPressed, this, &CMotorView::SendTypedLine);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &CMotorView::OnFocusChanged);
    Connect(m_form.motor, &QComboBox::activated, this, &CMotorView::OnMotorChosen);
    for (const CTerminalForm::LineButton& entry : m_form.lineButtons)
        entry.button->OnClick([this, entry] { OnLineButton(entry); });

    m_form.send->OnClick([this] { SendText(); });
    m_form.step->OnClick([this] { m_link.m_pComm->ScriptStepExecute(); });
    m_form.stop->OnClick([this] { StopScript(); });
    m_form.connect->OnClick([this] { OnConnect(); });
    m_form.clearSent->OnClick([this] { m_form.sent->clear(); });
    m_form.clearResponse->OnClick([this] { m_form.response->clear(); });
    m_form.save->OnClick([this] { OnSave(); });
    m_form.print->OnClick([this] { PrintText(BuildTranscript()); });
    m_form.email->OnClick([this] { OnEmail(); });
}

// Coming and going.

void CMotorView::OnInitialUpdate()
{
    const CBusyGuard busy;
    m_frame.SetMessageText(LoadString(IDS_READY));
    OnCommStateChanged();
    if (!m_link.IsOpen())
        return;

    m_form.commandLine->setFocus();
    QuietenLine();
    for (const CText& line : std::exchange(m_typedAhead, {}))
        SendCommandLine(line);
    // What the other party's motor said while another view was shown.
    if (!m_frame.m_strRemoteText.IsEmpty())
        OnCommReceived();
}

void CMotorView::QuietenLine()
{
    const QScopedValueRollback dropping(m_bDroppingReplies, true);
    QueryFirstStatus();
    m_link.Pause(110ms);
    StopStreaming();
    m_link.Pause(400ms);
    m_link.ReadReply();
    m_form.response->clear();
}

void CMotorView::QueryFirstStatus()
{
    const CText query = FormatText("?99.%d\r\n", FirstMotorOf(m_link));
    if (m_link.SendLine(query) > 0)
        m_form.sent->Append(query);
}

/// The view before may have left motors streaming.
void CMotorView::StopStreaming()
{
    m_link.ReadReply();
    for (const CText& line : StreamingOffLines()) {
        if (m_link.IsOpen())
            m_link.SendLine(line);
    }
    if (m_frame.m_bEchoOn)
        AwaitStreamingOffEcho(m_link);
}

void CMotorView::OnDestroy()
{
    // A change of language makes the terminal anew, and the script goes on in the new one. Any other view
    // that takes the terminal's place ends it, since nothing would show what it does.
    if (m_frame.IsJapanese() == m_bJapanese)
        StopScript();
    m_frame.SetMessageText(LoadString(IDS_TERMINAL_WAIT_FOR_STREAMING));
}

void CMotorView::OnCommStateChanged()
{
    m_form.SetEnabled(m_link.IsOpen());
    if (!RemoteHelp())
        m_form.connect->SetEnabled(false);
}

// Receiving.

void CMotorView::OnCommReceived()
{
    const CText relayed = m_bDroppingReplies ? CText() : std::exchange(m_frame.m_strRemoteText, {});
    const CText text = m_frame.m_bRemoteSession && !relayed.IsEmpty() ? relayed : m_link.ReadReply();
    if (!text.IsEmpty())
        m_form.response->AppendWithin(kResponseLimit, text);
}

void CMotorView::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    // The motor has lost what the script set up in it, and the script would take its status for the end of
    // the motion that it waits for.
    if (motorEvent != MotorEvent::PowerOn || !m_link.IsOpen() || m_link.m_pComm->GetDisableBlock() == 0)
        return;
    StopScript();
    // Behind the announcement, which the refresh after a power-on keeps.
    OnCommReceived();
    m_form.response->AppendWithin(kResponseLimit,
                                  FormatText(LoadString(kScriptEndedByPowerOn), record.m_nMotorID) + "\r\n");
}

CText CMotorView::ResponseText() const
{
    return m_form.response->Text();
}

void CMotorView::SetResponseText(const CText& text)
{
    m_form.response->SetText(text);
}

CText CMotorView::ScriptText() const
{
    return m_form.script->Text();
}

void CMotorView::SetScriptText(const CText& text)
{
    m_form.script->SetText(text);
}

// Sending.

int CMotorView::SendCommandLine(CText text)
{
    if (text.EndsWith("\r\n"))
        text = text.Left(text.GetLength() - 2);
    const int sent = text.IsEmpty() ? 0 : m_link.SendLine(text);
    if (sent > 0) {
        SelectMotorOf(text);
        LogSent(text);
    }
    return sent;
}

int CMotorView::SendScript(const CText& text, bool viaInterpreter)
{
    int sent = text.GetLength();
    if (viaInterpreter)
        m_link.RunScript(text);
    else
        sent = m_link.SendLine(text);
    if (sent > 0) {
        SelectMotorOf(text);
        m_form.sent->Append(text);
    }
    return sent;
}

void CMotorView::OnFocusChanged(const QWidget*, const QWidget* to)
{
    if (!m_form.send->isAncestorOf(to))
        m_bCommandLineFocus = to == m_form.commandLine;
}

void CMotorView::SendText()
{
    StopScript();
    const CWaitCursor waiting;
    // With the focus in the command line only the line goes, and an empty one sends nothing: the script
    // window is no fallback for it.
    if (!m_frame.m_bRemoteSession && m_bCommandLineFocus)
        SendTypedLine();
    else
        SendScriptWindow();
    m_form.sent->ScrollToEnd();
    m_form.response->ScrollToEnd();
}

void CMotorView::SendTypedLine()
{
    CText line = m_form.commandLine->text().toStdString();
    line.TrimLeft();
    if (line.IsEmpty())
        return;
    if (m_bDroppingReplies)
        m_typedAhead.push_back(line);
    else if (SendCommandLine(line) <= 0)
        return;
    m_form.commandLine->clear();
}

void CMotorView::SendScriptWindow()
{
    const CText text = m_form.script->Text();
    if (m_frame.m_bRemoteSession && RemoteHelp())
        LogSent(RemoteHelp()->SendChat(text));
    else if (SendScript(text, m_frame.IsVendorMotor()) <= 0)
        return;
    m_form.script->clear();
    m_form.script->setFocus();
}

void CMotorView::StopScript()
{
    if (m_link.IsOpen())
        zenthra::StopScript(m_link);
}

void CMotorView::OnLineButton(const CTerminalForm::LineButton& entry)
{
    CText line = entry.line;
    line.Replace("{motor}", CText(Motor()));
    line.Replace("{bank}", CText(m_form.bank->currentIndex() + 1));
    SendCommandLine(line);
    if (entry.stopsScript)
        StopScript();
}

void CMotorView::SetSentText(const CText& text)
{
    m_form.sent->SetText(text);
}

void CMotorView::LogSent(const CText& text)
{
    m_form.sent->Append(text + "\r\n");
}

// The selected motor.

int CMotorView::Motor() const
{
    return m_form.motor->currentIndex() + 1;
}

void CMotorView::OnMotorChosen()
{
    m_app.m_nCurrentMotor = Motor();
    SendCommandLine(FormatText("?99.%d", Motor()));
}

void CMotorView::SelectMotorOf(const CText& text)
{
    if (const int motor = ParseMotorNumber(text); motor >= 1 && motor <= kListedMotors)
        m_form.motor->setCurrentIndex(motor - 1);
}

int CMotorView::ParseMotorNumber(const CText& text)
{
    constexpr int kMostDigits = 3;
    const int dot = text.Find('.');
    if (dot < 0)
        return -1;
    const std::string tail = text.Mid(dot + 1, kMostDigits).Str();
    const std::string digits = tail.substr(0, tail.find_first_not_of("0123456789"));
    return digits.empty() && !tail.empty() ? -1 : CText(digits).ToLong();
}

// Remote help.

IRemoteHelp* CMotorView::RemoteHelp() const
{
    return dynamic_cast<IRemoteHelp*>(m_app.m_remote.get());
}

void CMotorView::OnConnect()
{
    if (m_frame.m_bRemoteSession) {
        EndRemoteSession();
        return;
    }
    RemoteHelp()->BeginSession(*this);
    if (m_frame.m_bRemoteSession)
        m_form.ShowChatMode(true);
}

void CMotorView::EndRemoteSession()
{
    if (IRemoteHelp* help = RemoteHelp())
        help->EndSession();
    m_form.ShowChatMode(false);
}

// Files and the transcript.

CText CMotorView::BuildTranscript() const
{
    return ComposeTranscript(QDateTime::currentDateTime(), m_form.sent->Text(), ResponseText());
}

void CMotorView::OnFileOpen()
{
    const std::optional<CText> script = OpenScript(
        {.mode = FilePrompt::Mode::Open,
         .filter = Caption("terminal", "Zenthra Language Files (*.ztl);;All Files (*)").toStdString(),
         .defaultExtension = "ztl",
         .start = "Untitled"});
    if (script)
        m_form.script->SetText(*script);
}

void CMotorView::OnSave()
{
    const auto path = Prompter().ChooseFile(
        {.mode = FilePrompt::Mode::Save,
         .filter = Caption("terminal", "Text Files (*.txt);;All Files (*)").toStdString(),
         .defaultExtension = "txt",
         .start = "Untitled"});
    if (path && !WriteTranscript(*path, BuildTranscript()))
        ShowMessage(FormatString(IDS_FILE_NOT_OPENED, path->string()), {}, Icon::Warning);
}

void CMotorView::OnEmail()
{
    CEMailDlg dialog;
    dialog.m_strSubject = LoadString(IDS_TRANSCRIPT_SUBJECT);
    dialog.m_strMessage = BuildTranscript();
    RunModal(dialog);
}

} // namespace zenthra
