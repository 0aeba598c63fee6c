#include "platform/message_queue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace zenthra {
namespace detail {

struct Envelope {
    std::shared_ptr<Receiver> receiver;
    Message message;
    /// Of a sent message: set once it has run.
    std::shared_ptr<bool> handled;
};

/// The mutex guards all of this, and the `open` and `handled` flags of the thread's receivers and messages.
struct ThreadQueue {
    const std::thread::id owner = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable_any answered;
    std::deque<Envelope> envelopes;
    IEventLoopHost* host = nullptr;
    bool woken = false;

    void WakeLocked()
    {
        woken = true;
        if (host)
            host->Wake();
        else
            arrived.notify_one();
    }
};

struct Receiver {
    std::shared_ptr<ThreadQueue> queue;
    bool open = true;
};

} // namespace detail

namespace {

using detail::Envelope;
using detail::ThreadQueue;

const std::shared_ptr<ThreadQueue>& CurrentQueue()
{
    thread_local const auto queue = std::make_shared<ThreadQueue>();
    return queue;
}

/// Releases the sender of a message however its handler ends.
struct AnswerOnExit {
    ThreadQueue& queue;
    bool* handled;

    ~AnswerOnExit()
    {
        if (!handled)
            return;
        const std::lock_guard lock(queue.mutex);
        *handled = true;
        queue.answered.notify_all();
    }
};

bool DispatchOne(ThreadQueue& queue)
{
    Envelope envelope;
    {
        const std::lock_guard lock(queue.mutex);
        if (queue.envelopes.empty())
            return false;
        envelope = std::move(queue.envelopes.front());
        queue.envelopes.pop_front();
        // The handler may open a dialog, whose event loop must then go on with the rest.
        if (queue.host && !queue.envelopes.empty())
            queue.host->Wake();
    }
    const AnswerOnExit answer{queue, envelope.handled.get()};
    envelope.message();
    return true;
}

void WaitForWork(ThreadQueue& queue, Clock::time_point deadline)
{
    // Only the owner changes the host, so it may look without the lock.
    if (queue.host) {
        queue.host->ProcessEvents(deadline);
        return;
    }
    std::unique_lock lock(queue.mutex);
    queue.arrived.wait_until(lock, deadline, [&] { return queue.woken || !queue.envelopes.empty(); });
    queue.woken = false;
}

} // namespace

bool CWindowHandle::Post(Message message) const
{
    if (!m_receiver)
        return false;
    ThreadQueue& queue = *m_receiver->queue;
    const std::lock_guard lock(queue.mutex);
    if (!m_receiver->open)
        return false;
    queue.envelopes.push_back({m_receiver, std::move(message), nullptr});
    queue.WakeLocked();
    return true;
}

bool CWindowHandle::Send(Message message, const std::stop_token& stop) const
{
    // A copy, since this handle may be part of the window that goes away while we wait.
    const std::shared_ptr<detail::Receiver> receiver = m_receiver;
    if (!receiver)
        return false;
    ThreadQueue& queue = *receiver->queue;
    std::unique_lock lock(queue.mutex);
    if (!receiver->open || stop.stop_requested())
        return false;
    if (queue.owner == std::this_thread::get_id()) {
        lock.unlock();
        message();
        return true;
    }

    const auto handled = std::make_shared<bool>(false);
    queue.envelopes.push_back({receiver, std::move(message), handled});
    queue.WakeLocked();
    queue.answered.wait(lock, stop, [&] { return *handled || !receiver->open; });
    if (*handled)
        return true;

    Envelope withdrawn;
    if (const auto waiting = std::ranges::find(queue.envelopes, handled, &Envelope::handled);
        waiting != queue.envelopes.end()) {
        withdrawn = std::move(*waiting);
        queue.envelopes.erase(waiting);
    }
    lock.unlock();
    return false;
}

void CWindowHandle::Wake() const
{
    if (!m_receiver)
        return;
    const std::lock_guard lock(m_receiver->queue->mutex);
    m_receiver->queue->WakeLocked();
}

CMessageWindow::CMessageWindow()
{
    m_receiver = std::make_shared<detail::Receiver>(detail::Receiver{CurrentQueue()});
}

void CMessageWindow::Close()
{
    // Declared first: what the dropped messages captured is destroyed outside the lock.
    std::deque<Envelope> previous;
    ThreadQueue& queue = *m_receiver->queue;
    const std::lock_guard lock(queue.mutex);
    m_receiver->open = false;
    previous.swap(queue.envelopes);
    for (Envelope& envelope : previous) {
        if (envelope.receiver != m_receiver)
            queue.envelopes.push_back(std::move(envelope));
    }
    queue.answered.notify_all();
}

void DispatchQueuedMessages()
{
    ThreadQueue& queue = *CurrentQueue();
    // Only those that are there now, so that a busy sender cannot keep the thread here.
    std::size_t count = [&] {
        const std::lock_guard lock(queue.mutex);
        return queue.envelopes.size();
    }();
    while (count > 0 && DispatchOne(queue))
        --count;
}

void PumpMessages()
{
    DispatchQueuedMessages();
    if (IEventLoopHost* host = CurrentQueue()->host)
        host->ProcessEvents(Clock::now());
}

bool PumpUntil(const std::function<bool()>& done, Clock::time_point deadline)
{
    ThreadQueue& queue = *CurrentQueue();
    while (!done()) {
        if (Clock::now() >= deadline)
            return false;
        WaitForWork(queue, deadline);
        DispatchQueuedMessages();
    }
    return true;
}

void PumpFor(Clock::duration pause)
{
    PumpUntil([] { return false; }, pause);
}

void SetEventLoopHost(IEventLoopHost* host)
{
    ThreadQueue& queue = *CurrentQueue();
    const std::lock_guard lock(queue.mutex);
    queue.host = host;
    if (!queue.envelopes.empty())
        queue.WakeLocked();
}

} // namespace zenthra
