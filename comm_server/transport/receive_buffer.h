#pragma once

#include "comm_server/transport/traffic_log.h"
#include "common/text/text.h"
#include "platform/message_queue.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace zenthra {

/// Whom the reply to a line is meant for.
enum class Audience {
    /// Whoever calls ReadCommPort.
    Client,
    /// The caller of a blocking exchange, who gets it as the echo.
    Caller,
    /// Nobody: a background task only fills its slot.
    Nobody,
};

/// What has come from the motors, kept once for each of its readers: the running exchange, the scheduler,
/// the client, ReadString and the log. Any thread may use it.
class CReceiveBuffer {
public:
    enum class WaitEnd { Found, LineQuiet, TimedOut };
    struct Waited {
        WaitEnd end;
        /// As it stood then: a stream may push it out of the buffer a moment later.
        CText reply;
    };

    explicit CReceiveBuffer(CTrafficLog& log) : m_log(log) {}

    /// Tells it the kind of link that the next bytes come from.
    void SetSerial(bool serial);

    /// Returns whom the bytes were for.
    Audience Store(std::string_view bytes);

    // The exchange.

    /// From here on, what arrives is the reply.
    void BeginReply(Audience audience);
    /// A serial line that falls quiet ends the wait early. Whether what came before is an answer is for
    /// the caller to say.
    Waited AwaitReply(const std::function<bool(const CText&)>& found, Clock::duration timeOut,
                      const std::stop_token& stop);
    /// Returns the echo, when the audience was the caller.
    CText EndReply();
    /// Whether the client should not hear of what is happening on the line.
    bool IsPrivate() const;

    // The scheduler.

    std::string TakeUnscanned();

    // The client.

    CText TakeClientText();
    void InjectText(std::string_view text);
    /// Whether reading leaves the client's text in place.
    void KeepClientText(bool keep);

    void ClearCapture();
    /// The captured bytes, in hexadecimal, once they are a whole Modbus frame.
    std::string TakeFrame();

private:
    CText ReadClientText() { return m_keepClientText ? m_clientText : std::exchange(m_clientText, {}); }
    Audience CurrentAudience() const { return m_exchange.value_or(Audience::Client); }

    CTrafficLog& m_log;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    bool m_serial = true;
    Clock::time_point m_lastByte;

    std::optional<Audience> m_exchange;
    CText m_reply;

    std::string m_unscanned;
    CText m_clientText;
    bool m_keepClientText = false;
    std::string m_capture;
};

} // namespace zenthra
