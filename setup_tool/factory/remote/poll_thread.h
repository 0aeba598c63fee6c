#pragma once

#include "setup_tool/factory/remote/control_mode.h"
#include "setup_tool/factory/remote/relay_address.h"
#include "setup_tool/factory/web/web_client.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace zenthra {

/// What became of a fetched record. One that is not taken stays in the database and comes again.
struct Delivery {
    enum class Outcome {
        Taken,
        Passed,   ///< Not this one, but those behind it may come.
        Deferred, ///< Neither this one nor those behind it.
    };

    Outcome outcome = Outcome::Taken;
    /// Before the next record.
    std::chrono::milliseconds pause{};
};

/// The GUI thread's side of a session.
class IRecordSink {
public:
    virtual ~IRecordSink() = default;

    virtual bool CanRunSentRecords() const = 0;
    virtual Delivery Deliver(const RemoteRecord& record) = 0;
    /// Comes once, and is the last that is heard of the thread.
    virtual void OnRequestFailed(const CText& error) = 0;
};

/// Makes all requests of one session, so that no window and no line to the local motor ever waits for the
/// database. It polls in rounds and posts whenever it would otherwise wait. The first failure ends it.
/// The public members are for the GUI thread.
class CRemotePollThread {
public:
    CRemotePollThread(RelayAddress address, ControlMode mode, IRecordSink& sink);
    CRemotePollThread(const CRemotePollThread&) = delete;
    CRemotePollThread& operator=(const CRemotePollThread&) = delete;
    /// Leaves, and gives up after a moment on what is still to be posted.
    ~CRemotePollThread();

    /// Records keep their order, except that what the user typed overtakes motor text.
    void Post(const RemoteRecord& record);

    /// Nothing is delivered after this. What the user typed still goes out: it may be a stop.
    void Leave();

private:
    void RemotePollThread();
    void PollSent();
    void FetchReceivedRecords();
    CText AskWhatWaits(RecordTable table);
    bool FetchRecord(RecordTable table, const CText& id);
    std::optional<CText> Request(const CText& url);
    void Send(const CText& url);
    void Fail(const CText& error);

    template <class Answer>
    std::optional<Answer> AskSink(const std::function<Answer(IRecordSink&)>& question);
    void PostUntil(Clock::time_point deadline, const std::function<bool()>& done = {});
    void PostTyped();
    bool IsOver() const { return m_bLeft || m_bFailed; }

    const RelayAddress m_address;
    const ControlMode m_mode;
    IRecordSink& m_sink;
    CMessageWindow m_guiThread;

    /// Shared with the questions, which may still be running when this object goes.
    struct Signal {
        std::mutex mutex;
        std::condition_variable changed;
    };
    const std::shared_ptr<Signal> m_signal = std::make_shared<Signal>();
    // Written under the signal's mutex.
    std::deque<CText> m_typedPosts;
    std::deque<CText> m_motorTextPosts;
    std::atomic<bool> m_bLeft = false;
    bool m_bEnded = false;

    // The thread's own.
    CWebClient m_web;
    bool m_bFailed = false;
    Clock::time_point m_sentPollDue;
    /// A record whose acknowledgement the server has missed is listed again, and must not move a motor twice.
    std::set<std::pair<RecordTable, CText>> m_taken;

    std::stop_source m_abort;
    std::thread m_thread;
};

} // namespace zenthra
