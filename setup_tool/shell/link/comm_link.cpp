#include "setup_tool/shell/link/comm_link.h"

#include "platform/com_ports.h"
#include "platform/message_queue.h"
#include "platform/prompt.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/remote_relay.h"

#include <QScopedValueRollback>

#include <optional>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

/// The server's complaint in the user's language, if it is one that we know.
CText OpenErrorText(const CText& description)
{
    if (description.Contains("Can Not Open Comm"))
        return LoadString(IDS_CANNOT_OPEN_COMM);
    if (description.Contains("CommPort is Already Open !"))
        return LoadString(IDS_COMM_ALREADY_OPEN);
    return description;
}

/// The server reports success too when a serial line falls quiet after text that the wait does not describe.
bool LacksValue(const CText& reply, const CText& pattern)
{
    return pattern.GetLength() > 1 && !reply.Contains(pattern);
}

} // namespace

void CCommLink::Attach(CCommManager& comm, ILinkOwner& owner, IRemoteRelay* relay)
{
    m_pComm = &comm;
    m_pOwner = &owner;
    m_pRelay = relay;
}

bool CCommLink::Open(bool writeLog)
{
    m_bLogging = writeLog;
    if (m_bOpen)
        return true;

    m_pComm->Setm_WriteToLogFile(writeLog ? 1 : 0);
    m_strSetting = m_nMode == Mode::Serial ? SerialSetting() : m_strCustomSetting;
    m_bOpen = OpenServerPort();
    if (!m_bOpen)
        ShowMessage(LoadString(IDS_CANNOT_CREATE_COMM), {}, Icon::Stop);
    else if (m_bLogging)
        m_log.WriteLine(FormatText("Open serial port COM%d", m_nPort));
    return m_bOpen;
}

CText CCommLink::SerialSetting() const
{
    const int port = m_nPort >= 1 && m_nPort <= kHighestComPort ? m_nPort : -1;
    return FormatText("Com%d baud=%d data=8 stop=1 parity=n", port, m_nBaud);
}

bool CCommLink::OpenServerPort()
{
    std::optional<CDispatchException> failure = TryOpenServerPort();
    // The server opens the port again by itself when it comes back after an open that failed, or while it
    // waits for a motor's power-on, though this side counts it closed: that link gives way to the one asked
    // for now, which may name another port.
    if (failure && failure->Code() == ztErrorOpenCommPortErr) {
        m_pComm->CloseCommPort();
        failure = TryOpenServerPort();
    }
    if (failure)
        ShowMessage(OpenErrorText(failure->what()));
    return !failure;
}

/// The refusal is kept, so that the server is asked again only once its exception is done with.
std::optional<CDispatchException> CCommLink::TryOpenServerPort()
{
    try {
        m_pComm->OpenCommPort(m_strSetting);
        return std::nullopt;
    } catch (const CDispatchException& error) {
        return error;
    }
}

void CCommLink::Close()
{
    if (m_pComm)
        m_pComm->CloseCommPort();
    m_bOpen = false;
    m_log.WriteAndClose("Close comm. port.");
}

void CCommLink::SetLogging(bool on)
{
    if (std::exchange(m_bLogging, on) == on)
        return;
    if (on)
        m_log.Open();
    else
        m_log.Close();
}

int CCommLink::SendLine(const CText& line)
{
    const bool mirrored = m_bMirror;
    Mirror(line + "\r\n");
    if (!m_bSendToMotor)
        return mirrored ? line.GetLength() : 0;
    if (!m_pComm)
        return 0;
    m_pComm->SendZTL(line, "", kScratchSlot, kLineMessageId);
    m_pOwner->CountBytes(ILinkOwner::Direction::Transmitted, line.GetLength());
    return line.GetLength();
}

void CCommLink::RunScript(const CText& script)
{
    if (!m_pComm)
        return;
    m_pComm->RunScript(script);
    m_pOwner->CountBytes(ILinkOwner::Direction::Transmitted, script.GetLength());
}

int CCommLink::ReadReply(CText& text)
{
    // Whatever arrives now belongs to the exchange or the pause under way.
    if (m_bAwaitingReply)
        return 0;
    return ReadPending(text);
}

int CCommLink::ReadPending(CText& text)
{
    if (!m_bOpen || !m_pComm)
        return 0;
    text = m_pComm->ReadCommPort();
    if (m_pOwner->InRemoteSession()) {
        // The other party may read the motor's listings, but not its passwords.
        CText raw = m_relayFilter.Filter(text.Str());
        raw.Replace("\n", "*");
        raw.Replace("\r", "/");
        m_strRawText += raw;
    } else {
        ClearRawText();
    }
    text.Replace("\n", "");
    text.Replace("\r", "\r\n");
    m_pOwner->CountBytes(ILinkOwner::Direction::Received, text.GetLength());
    return text.GetLength();
}

void CCommLink::ClearRawText()
{
    m_strRawText = CText();
    m_relayFilter = {};
}

CText CCommLink::ReadReply()
{
    CText text;
    ReadReply(text);
    return text;
}

void CCommLink::ReadPending()
{
    CText text;
    ReadPending(text);
}

void CCommLink::SendAndCollect(const CText& command, const CText& wait, CText& reply, std::int32_t& value)
{
    if (m_bSendToMotor && m_pComm) {
        // The text waiting on the line is another exchange's reply, which reading would cut.
        if (m_bAwaitingReply) {
            reply = CText();
            value = kTimedOut;
            return;
        }
        const QScopedValueRollback awaiting(m_bAwaitingReply, true);
        ReadPending();
        PumpMessage();
        reply = Exchange(command, wait, value);
        PumpMessage();
    }
    Mirror(command);
}

CText CCommLink::Ask(const CText& command, const CText& wait)
{
    CText reply;
    std::int32_t value = 0;
    SendAndCollect(command, wait, reply, value);
    return reply;
}

CText CCommLink::Exchange(const CText& command, const CText& wait, std::int32_t& value)
{
    m_pOwner->CountBytes(ILinkOwner::Direction::Transmitted, command.GetLength());
    ReadForExchange();

    std::int32_t errorCode = vbTimeout;
    std::string echo;
    m_pComm->SendZTLBlock(command, wait, errorCode, value, echo);

    CText reply = std::move(echo);
    FollowInRelayFilter(reply);
    const CText pattern = wait.EndsWith("*") ? wait.Left(wait.GetLength() - 1) : CText();
    if (errorCode != vbTimeout && LacksValue(reply, pattern))
        value = kTimedOut;
    CollectUntil(pattern, reply);
    m_pOwner->CountBytes(ILinkOwner::Direction::Received, reply.GetLength());
    return reply;
}

CText CCommLink::ReadForExchange()
{
    CText text = m_pComm->ReadCommPort();
    FollowInRelayFilter(text);
    return text;
}

/// What an exchange reads is not relayed, but the relay's filter must see it, in order, all the same: a reply
/// that ends inside a password's value leaves the rest of the value to the next read.
void CCommLink::FollowInRelayFilter(const CText& text)
{
    if (m_pOwner->InRemoteSession())
        m_relayFilter.Filter(text.Str());
}

void CCommLink::CollectUntil(const CText& pattern, CText& reply)
{
    constexpr auto kSilence = 100ms;
    // A motor that streams never falls silent. The rest of a reply gets no longer than the server's longest
    // wait for its beginning.
    constexpr auto kLongestRest = 2s;
    const Clock::time_point end = Clock::now() + kLongestRest;
    // New text comes with an event, which makes the pump look again.
    const auto read = [&] {
        const CText text = ReadForExchange();
        reply += text;
        return !text.IsEmpty();
    };
    read();
    while (!reply.Contains(pattern) && Clock::now() < end &&
           PumpUntil(read, std::min(Clock::now() + kSilence, end))) {
    }
}

void CCommLink::Mirror(const CText& line)
{
    if (m_bMirror && m_pRelay)
        m_pRelay->AddSent(line);
}

void CCommLink::Pause(std::chrono::milliseconds length)
{
    if (!m_pComm)
        return;
    const QScopedValueRollback awaiting(m_bAwaitingReply, true);
    PumpFor(length);
}

bool CCommLink::HasUnsentLines() const
{
    return m_pComm && m_pComm->Getm_QueForeCount() > 0;
}

void CCommLink::WaitUntilSent(Clock::duration most)
{
    const Clock::time_point start = Clock::now();
    while (IsOpen() && HasUnsentLines() && Clock::now() - start < most)
        Pause(10ms);
}

void CCommLink::PumpMessage()
{
    PumpMessages();
}

} // namespace zenthra
