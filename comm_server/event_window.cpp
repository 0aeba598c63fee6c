/*
 * Carries work from any thread to the client's thread through a message window, and fires the
 * client's events there. Post() leaves a message behind and returns, while Call() waits until it
 * has run. Motor events pass through a deque of their own, which is emptied in short slices so
 * that a slow sink cannot occupy the thread. Await() goes the other way and moves blocking work
 * off the client's thread while that thread pumps.
 */
#include "comm_server/event_window.h"

#include "platform/prompt.h"

#include <algorithm>
#include <future>
#include <utility>

namespace zenthra {
namespace {

/// Some ten seconds of samples at the highest baud rate.
constexpr std::size_t kLongestBacklog = 100'000;

/// Most exchanges are over sooner, and then no handler runs in the middle of them.
constexpr std::chrono::milliseconds kWaitWithoutPumping{20};

/// A sink that is slower than the motors must leave the thread time for a click on Stop.
constexpr std::chrono::milliseconds kLongestDelivery{20};

} // namespace

void CEventWindow::Close()
{
    // The sinks go first, so that a message still running during the close reaches no client.
    // Clearing the deque also ends a delivery loop from which Close() was called.
    m_sinks.UnadviseAll();
    m_window.Close();
    m_motorEvents.clear();
}

void CEventWindow::FireMotorEvent(std::int32_t event, std::int32_t motor, std::int32_t value) const
{
    m_sinks.Fire(&_ICommPortEvents::OnMotorEvent, event, motor, value);
}

void CEventWindow::CatchUpAfterBlock()
{
    if (std::exchange(m_catchingUp, true))
        return;
    DispatchQueuedMessages();
    m_catchingUp = false;
}

void CEventWindow::Post(Message message)
{
    // Counted before the message is posted: the count is unsigned, and a message that ran first
    // would take it below zero.
    ++m_backlog;
    m_window.Post([this, message = std::move(message)] {
        // Taken before anything else, because the message may release the last other reference to
        // the server, and this object with it.
        const std::shared_ptr<void> owner = m_owner.lock();
        --m_backlog;
        message();
    });
}

bool CEventWindow::Call(Message message)
{
    return m_window.Send([this, message = std::move(message), sender = std::this_thread::get_id()] {
        const std::shared_ptr<void> owner = m_owner.lock();
        // Calls can nest when a message pumps, so the senders form a stack and the last one in is
        // the first removed.
        m_heldWorkers.push_back(sender);
        message();
        m_heldWorkers.pop_back();
    });
}

bool CEventWindow::IsHolding(std::thread::id worker) const
{
    // The thread is checked first because m_heldWorkers has no lock and belongs to the client's
    // thread.
    return OnClientThread() && std::ranges::find(m_heldWorkers, worker) != m_heldWorkers.end();
}

void CEventWindow::Tell(const CText& text, const CText& caption)
{
    Call([text, caption] { ShowMessage(text, caption); });
}

void CEventWindow::PostCompletion(std::int32_t commEvent, std::int32_t motor, std::int32_t id)
{
    Post([this, commEvent, motor, id] { m_sinks.Fire(&_ICommPortEvents::OnComm, commEvent, motor, id); });
}

void CEventWindow::PostBlockEnd()
{
    if (!OnClientThread() || !m_catchingUp)
        Post([this] { m_sinks.Fire(&_ICommPortEvents::OnRS232, 0); });
}

void CEventWindow::PostLineEvents(std::int32_t mask)
{
    // fetch_or() returns the bits already on their way: with 0001 under way, a mask of 0101 leaves
    // 0100 to post.
    const std::int32_t fresh = mask & ~m_lineEventsUnderWay.fetch_or(mask);
    for (std::int32_t event = evRXCHAR; event <= fresh; event *= 2) {
        if ((fresh & event) == 0)
            continue;
        Post([this, event] {
            // Cleared before the sink runs, so that the same event arising during the call is
            // posted anew and not lost.
            m_lineEventsUnderWay &= ~event;
            m_sinks.Fire(&_ICommPortEvents::OnRS232, event);
        });
    }
}

void CEventWindow::PostMotorEvents(MotorEvents events)
{
    if (events.empty())
        return;
    m_backlog += events.size();
    Post([this, events = std::move(events)]() mutable {
        std::ranges::move(events, std::back_inserter(m_motorEvents));
        // A sink that pumps can bring this message in during a delivery. It then only appends, and
        // the loop already running picks the events up in order.
        if (!std::exchange(m_delivering, true))
            DeliverMotorEvents();
    });
}

void CEventWindow::DeliverMotorEvents()
{
    const Clock::time_point until = Clock::now() + kLongestDelivery;
    while (!m_motorEvents.empty()) {
        if (Clock::now() > until) {
            // m_delivering stays true across the break, so batches that arrive before this message
            // only append and cannot start a second delivery.
            Post([this] { DeliverMotorEvents(); });
            return;
        }
        // The event leaves the deque before it is fired, since the sink may pump or close the
        // window and so change the deque.
        const CMotorEventMessage message = std::move(m_motorEvents.front());
        m_motorEvents.pop_front();
        --m_backlog;
        std::ranges::copy(message.words, m_statusWords.begin() + message.firstWord);
        if (message.event == MotorEvent::MD)
            m_ignoresDeviceChanges = true;
        FireMotorEvent(message.event, message.motor, message.value);
    }
    m_delivering = false;
}

bool CEventWindow::IsCongested() const
{
    return m_backlog > kLongestBacklog;
}

void CEventWindow::Await(const std::function<void()>& work) const
{
    if (!OnClientThread()) {
        work();
        return;
    }
    std::atomic<bool> done{false};
    // The lambda may refer to locals: the future of std::async waits in its destructor until the
    // work has ended.
    const std::future<void> worker = std::async(std::launch::async, [&] {
        work();
        done = true;
        m_window.Wake();
    });
    if (worker.wait_for(kWaitWithoutPumping) != std::future_status::ready)
        PumpUntil([&] { return done.load(); });
}

} // namespace zenthra
