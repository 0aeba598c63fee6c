#include "setup_tool/factory/remote/remote_session.h"

#include "platform/prompt.h"
#include "platform/qt/modal.h"
#include "setup_tool/factory/remote/session_dialog.h"
#include "setup_tool/factory/site_settings.h"
#include "setup_tool/resources/strings/remote.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"
#include "setup_tool/shell/terminal/motor_view.h"

namespace zenthra {
namespace {

/// It paces the other party's commands.
constexpr std::chrono::milliseconds kPauseAfterSentRecord{500};
constexpr std::chrono::milliseconds kPauseAfterShownText{1000};

} // namespace

CRemoteSession::CRemoteSession() : m_frame(TheFrame()), m_link(TheLink()), m_player(m_frame.m_strRemoteText)
{
}

// Joining and leaving.

void CRemoteSession::BeginSession(CMotorView& terminal)
{
    terminal.SetSentText(LoadString(kRemoteInstructions));
    const CText base = kRelayUrlSetting.Read();
    CRemoteSessionDlg dialog(base, &terminal);
    if (RunModal(dialog) != QDialog::Accepted || dialog.m_strSessionId.IsEmpty())
        return;

    terminal.SetSentText({});
    ShowMessage(FormatText(LoadString(kRemoteWelcome), dialog.m_strSessionId));
    StartRemoteSession({.base = base, .sessionId = dialog.m_strSessionId, .user = dialog.m_strUserName},
                       dialog.m_mode);
}

void CRemoteSession::StartRemoteSession(const RelayAddress& address, ControlMode mode)
{
    m_frame.m_bRemoteSession = true;
    m_frame.m_strSessionID = address.sessionId;
    m_frame.m_strRemoteUser = address.user;
    m_frame.m_strRemoteText = CText();
    m_link.ClearRawText();
    SetLinkMode(mode);
    m_player = CRecordPlayer(m_frame.m_strRemoteText);
    m_thread.emplace(address, mode, static_cast<IRecordSink&>(*this));
}

void CRemoteSession::EndSession()
{
    m_frame.m_bRemoteSession = false;
    m_frame.m_strSessionID = CText();
    m_frame.m_strRemoteUser = CText();
    SetLinkMode({});
    if (m_thread)
        m_thread->Leave();
}

void CRemoteSession::SetLinkMode(ControlMode mode)
{
    m_link.m_bSendToMotor = mode.sendToMotor;
    m_link.m_bMirror = mode.mirror;
}

/// The web client tells only the event target, which need not be the terminal.
void CRemoteSession::OnRequestFailed(const CText& error)
{
    RunHandler(&m_frame, [&] {
        if (CMotorView* terminal = Terminal())
            terminal->EndRemoteSession();
        else
            EndSession();
        ShowMessage(error + LoadString(IDS_REMOTE_ENDED));
    });
}

// To the other party.

bool CRemoteSession::Post(RecordType type, const CText& payload)
{
    if (!m_frame.m_bRemoteSession || !m_thread)
        return false;
    m_thread->Post({.type = type, .payload = payload});
    return true;
}

void CRemoteSession::AddSent(const CText& line)
{
    Post(kCommandRecord, line);
}

bool CRemoteSession::RelayReceived(const CText& rawText)
{
    CText text = rawText;
    text.TrimRight();
    return Post(kMotorTextRecord, text);
}

CText CRemoteSession::SendChat(const CText& text)
{
    const CText escaped = EscapeChat(m_frame.m_strRemoteUser + ":\r\n" + text);
    Post(m_link.m_bSendToMotor ? kReceivedChatRecord : kSentChatRecord, escaped + "\r\n");
    return UnescapeChat(escaped);
}

// From the other party.

CMotorView* CRemoteSession::Terminal() const
{
    return dynamic_cast<CMotorView*>(m_frame.m_pCurrentView);
}

/// A command of the other party's inside an exchange or a pause would have its reply taken for theirs, and
/// one between the exchanges that identify a motor after its power-on would run into theirs.
bool CRemoteSession::CanRunSentRecords() const
{
    return Terminal() && !m_link.m_bBusy && !m_link.IsAwaitingReply() &&
           !m_frame.IsRefreshingAfterPowerOn() && m_link.IsOpen();
}

Delivery CRemoteSession::Deliver(const RemoteRecord& record)
{
    // A record that throws counts as taken, or its message would come back with every round.
    Delivery delivery;
    RunHandler(&m_frame, [&] {
        delivery =
            record.type.table == RecordTable::Sent ? ProcessRemoteItem(record) : DeliverReceived(record);
    });
    return delivery;
}

Delivery CRemoteSession::ProcessRemoteItem(const RemoteRecord& record)
{
    if (!CanRunSentRecords())
        return {.outcome = Delivery::Outcome::Deferred};

    const CText text = TextOf(record);
    if (record.type == kCommandRecord) {
        // Past the link, which would mirror it back.
        m_link.m_pComm->SendZTL(text, "", kScratchSlot, CCommLink::kLineMessageId);
        if (!text.IsEmpty())
            Terminal()->LogSent(text);
    } else if (record.type == kSentChatRecord) {
        Terminal()->LogSent(text);
    }
    return {.pause = kPauseAfterSentRecord};
}

Delivery CRemoteSession::DeliverReceived(const RemoteRecord& record)
{
    CMotorView* terminal = Terminal();
    // A terminal is busy while it starts, and then clears its response pane.
    if (!m_frame.m_pCurrentView || (terminal && m_link.m_bBusy))
        return {.outcome = Delivery::Outcome::Deferred};

    if (record.type == kReceivedChatRecord) {
        if (!terminal)
            return {.outcome = Delivery::Outcome::Passed};
        terminal->LogSent(TextOf(record));
        return {};
    }
    m_player.Play(record, m_frame.m_pCurrentView);
    return terminal && record.type == kMotorTextRecord ? Delivery{.pause = kPauseAfterShownText} : Delivery{};
}

} // namespace zenthra
