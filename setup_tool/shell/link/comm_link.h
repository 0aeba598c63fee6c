#pragma once

#include "common/text/secret_filter.h"
#include "setup_tool/shell/link/addressing.h"
#include "setup_tool/shell/link/comm_manager.h"
#include "setup_tool/shell/link/log_file.h"

#include <chrono>
#include <optional>

namespace zenthra {

class IRemoteRelay;

/// The tick of the server's scheduler in milliseconds, except while the motion chart polls.
inline constexpr std::int16_t kUsualTick = 10;

/// What the link tells and asks the frame.
class ILinkOwner {
public:
    enum class Direction { Transmitted, Received };

    virtual ~ILinkOwner() = default;
    virtual void CountBytes(Direction direction, int count) = 0;
    virtual bool InRemoteSession() const = 0;
};

/// Ombrix's one link to the motors. GUI thread. Whatever waits here pumps, so other handlers may run and use
/// the link meanwhile. Errors of the server arrive as CDispatchException, except in Open().
class CCommLink {
public:
    enum class Mode { Serial, Custom };

    /// What comes back in the completion event of a line that SendLine() has queued.
    static constexpr std::int32_t kLineMessageId = 100;

    /// Until this is called the link sends nothing, reads nothing and does not pause.
    void Attach(CCommManager& comm, ILinkOwner& owner, IRemoteRelay* relay);

    void SetPortNumber(int port) { m_nPort = port; }
    /// Reports its own failure.
    bool Open(bool writeLog);
    void Close();
    bool IsOpen() const { return m_bOpen; }
    /// Switches "Ombx.log", and leaves the server's traffic log alone.
    void SetLogging(bool on);

    /// Queues a line as it stands and does not pump. Returns its length, or 0 when it went nowhere.
    int SendLine(const CText& line);
    /// For one motor: every statement of the line that names no motor is made to name `motor`
    /// (AddressLine()), so that the line cannot act on whichever motor was named last. Every line that moves,
    /// stops, writes, stores or unlocks goes this way, or names its motor itself.
    int SendLine(int motor, const CText& line) { return SendLine(AddressLine(line, motor)); }
    void RunScript(const CText& script);

    /// Takes what has arrived since the last read, with CR LF for line ends, and returns its length. While
    /// the link is closed, or an exchange or a pause awaits the text, it returns 0 and leaves `text` alone.
    int ReadReply(CText& text);
    CText ReadReply();

    /// One exchange. It then collects until the reply holds `wait` less its trailing "*", or the motor has
    /// been silent for 0.1 s, and for 2 s at most, since a motor that streams never falls silent. `value` is
    /// kTimedOut without an answer; when the exchange cannot run, as on a closed port, it stays as it was.
    /// One asked for while another exchange or a pause awaits its reply is refused: it sends nothing, and
    /// answers as a time-out with an empty reply.
    void SendAndCollect(const CText& command, const CText& wait, CText& reply, std::int32_t& value);
    /// The same, for a caller that wants only what has arrived when the exchange ends.
    CText Ask(const CText& command, const CText& wait = "*");
    /// The same, for one motor, as SendLine(int, const CText&).
    void SendAndCollect(int motor, const CText& command, const CText& wait, CText& reply, std::int32_t& value)
    {
        SendAndCollect(AddressLine(command, motor), wait, reply, value);
    }
    CText Ask(int motor, const CText& command, const CText& wait = "*")
    {
        return Ask(AddressLine(command, motor), wait);
    }

    /// A pause for a caller that reads the link afterwards. Windows go on working as in PumpFor(), but the
    /// event target is not told of received text meanwhile, so it cannot take the reply away.
    void Pause(std::chrono::milliseconds length);
    /// Whether such a pause or an exchange is under way.
    bool IsAwaitingReply() const { return m_bAwaitingReply; }

    /// Whether the server still holds foreground lines that have not gone out.
    bool HasUnsentLines() const;
    /// Pauses until those lines have gone out, the link has closed, or `most` has passed.
    void WaitUntilSent(std::chrono::steady_clock::duration most = std::chrono::steady_clock::duration::max());

    /// Handles the events that are pending.
    static void PumpMessage();

    /// The server, for what the link does not offer. Null before Attach().
    CCommManager* m_pComm = nullptr;

    Mode m_nMode = Mode::Serial;
    /// The COM number, 0 for USB, or the TCP port.
    int m_nPort = -1;
    int m_nBaud = 38400;
    CText m_strCustomSetting;
    /// What the last Open() gave the server.
    CText m_strSetting;

    bool m_bOpen = false;
    /// See CBusyGuard.
    bool m_bBusy = false;
    /// Asks the application to close its window when it is next idle.
    bool m_bCloseRequest = false;

    // In a remote session a line can go to the motor, to the other party, or to both.
    bool m_bSendToMotor = true;
    bool m_bMirror = false;
    /// What has been read in the session and not yet relayed, with "/" for CR and "*" for LF, and with the
    /// motor's passwords masked.
    CText m_strRawText;
    /// Forgets that text, and what the masking holds back, as a session starts.
    void ClearRawText();

private:
    CText SerialSetting() const;
    int ReadPending(CText& text);
    void ReadPending();
    bool OpenServerPort();
    /// What the server said when it refused to open the port.
    std::optional<CDispatchException> TryOpenServerPort();
    CText Exchange(const CText& command, const CText& wait, std::int32_t& value);
    CText ReadForExchange();
    void FollowInRelayFilter(const CText& text);
    void CollectUntil(const CText& pattern, CText& reply);
    void Mirror(const CText& line);

    ILinkOwner* m_pOwner = nullptr;
    IRemoteRelay* m_pRelay = nullptr;
    CLogFile m_log{"Ombx.log"};
    CSecretFilter m_relayFilter;
    bool m_bLogging = false;
    bool m_bAwaitingReply = false;
};

} // namespace zenthra
