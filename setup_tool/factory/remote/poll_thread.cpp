#include "setup_tool/factory/remote/poll_thread.h"

#include "setup_tool/factory/web/web_replies.h"
#include "setup_tool/resources/strings/factory.h"

namespace zenthra {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenRounds{2000};
constexpr std::chrono::milliseconds kTimeForLastPosts{1000};

} // namespace

CRemotePollThread::CRemotePollThread(RelayAddress address, ControlMode mode, IRecordSink& sink)
    : m_address(std::move(address)), m_mode(mode), m_sink(sink), m_thread([this] { RemotePollThread(); })
{
}

CRemotePollThread::~CRemotePollThread()
{
    Leave();
    {
        std::unique_lock lock(m_signal->mutex);
        m_signal->changed.wait_for(lock, kTimeForLastPosts, [this] { return m_bEnded; });
    }
    m_abort.request_stop();
    m_thread.join();
}

void CRemotePollThread::Post(const RemoteRecord& record)
{
    const std::vector<CText> urls = m_address.PostUrls(record);
    const std::lock_guard lock(m_signal->mutex);
    std::deque<CText>& posts = record.type == kMotorTextRecord ? m_motorTextPosts : m_typedPosts;
    posts.insert(posts.end(), urls.begin(), urls.end());
    m_signal->changed.notify_all();
}

void CRemotePollThread::Leave()
{
    const std::lock_guard lock(m_signal->mutex);
    m_bLeft = true;
    m_signal->changed.notify_all();
}

// The thread.

/// Nothing when the session is over before the answer comes.
template <class Answer>
std::optional<Answer> CRemotePollThread::AskSink(const std::function<Answer(IRecordSink&)>& question)
{
    // Posted and not sent: a view may keep the question waiting, and posting must go on meanwhile.
    const auto answer = std::make_shared<std::optional<Answer>>();
    m_guiThread.Post([this, question, answer, signal = m_signal] {
        if (m_bLeft)
            return;
        const Answer given = question(m_sink);
        const std::lock_guard lock(signal->mutex);
        *answer = given;
        signal->changed.notify_all();
    });
    PostUntil(Clock::time_point::max(), [&] { return answer->has_value(); });
    const std::lock_guard lock(m_signal->mutex);
    return *answer;
}

void CRemotePollThread::RemotePollThread()
{
    while (!IsOver()) {
        PollSent();
        if (m_mode.mirror && !IsOver())
            FetchReceivedRecords();
        PostUntil(Clock::now() + kPauseBetweenRounds);
    }
    PostTyped();

    const std::lock_guard lock(m_signal->mutex);
    m_bEnded = true;
    m_signal->changed.notify_all();
}

void CRemotePollThread::PollSent()
{
    if (!m_mode.sendToMotor)
        return;
    if (AskSink<bool>(&IRecordSink::CanRunSentRecords).value_or(false)) {
        for (const CText& id : ReadWaitingSentIds(AskWhatWaits(RecordTable::Sent))) {
            if (!FetchRecord(RecordTable::Sent, id))
                break;
        }
    }
    m_sentPollDue = Clock::now() + kPauseBetweenRounds;
}

void CRemotePollThread::FetchReceivedRecords()
{
    for (const CText& id : ReadWaitingReceivedIds(AskWhatWaits(RecordTable::Received))) {
        // A streaming motor posts text faster than it is shown, and a stop must not wait behind all of that.
        if (Clock::now() >= m_sentPollDue)
            PollSent();
        if (!FetchRecord(RecordTable::Received, id))
            break;
    }
}

CText CRemotePollThread::AskWhatWaits(RecordTable table)
{
    return Request(m_address.WaitingUrl(table)).value_or("");
}

/// Acknowledges the record only when it has been taken. False when those behind it have to wait.
bool CRemotePollThread::FetchRecord(RecordTable table, const CText& id)
{
    PostTyped();
    if (IsOver())
        return false;

    std::optional<Delivery> delivery = Delivery{};
    if (!m_taken.contains({table, id})) {
        CText text = Request(m_address.FetchUrl(table, id)).value_or("");
        text.Trim();
        if (text.IsEmpty())
            return false;
        delivery = AskSink<Delivery>(
            [record = ReadRecord(table, text)](IRecordSink& sink) { return sink.Deliver(record); });
    }
    if (!delivery || delivery->outcome == Delivery::Outcome::Deferred)
        return false;
    if (delivery->outcome == Delivery::Outcome::Taken) {
        m_taken.emplace(table, id);
        Request(m_address.AcknowledgeUrl(table, id));
        PostUntil(Clock::now() + delivery->pause);
    }
    return true;
}

/// Nothing also for an error page, which is no list and no record, and which the session outlasts.
std::optional<CText> CRemotePollThread::Request(const CText& url)
{
    if (m_bFailed)
        return std::nullopt;
    CText reply = m_web.HttpGet(url, m_abort.get_token());
    if (!m_web.m_bFailed)
        return m_web.HasErrorStatus() ? std::nullopt : std::optional(std::move(reply));
    Fail(reply);
    return std::nullopt;
}

/// A post that the server refuses is as lost as one that never arrived.
void CRemotePollThread::Send(const CText& url)
{
    Request(url);
    if (!m_bFailed && m_web.HasErrorStatus())
        Fail(FormatString(IDS_WEB_STATUS, m_web.m_nStatus));
}

void CRemotePollThread::Fail(const CText& error)
{
    m_bFailed = true;
    m_guiThread.Post([&sink = m_sink, error] { sink.OnRequestFailed(error); });
}

/// One request at a time, so that a streaming motor cannot keep the next poll from coming. `done` is asked
/// under the mutex.
void CRemotePollThread::PostUntil(Clock::time_point deadline, const std::function<bool()>& done)
{
    const auto finished = [&] { return IsOver() || Clock::now() >= deadline || (done && done()); };
    std::unique_lock lock(m_signal->mutex);
    while (!finished()) {
        std::deque<CText>& posts = m_typedPosts.empty() ? m_motorTextPosts : m_typedPosts;
        if (posts.empty()) {
            m_signal->changed.wait_until(lock, deadline);
            continue;
        }
        const CText url = std::move(posts.front());
        posts.pop_front();
        lock.unlock();
        Send(url);
        lock.lock();
    }
}

void CRemotePollThread::PostTyped()
{
    std::unique_lock lock(m_signal->mutex);
    const std::deque<CText> urls = std::exchange(m_typedPosts, {});
    lock.unlock();
    for (const CText& url : urls)
        Send(url);
}

} // namespace zenthra
