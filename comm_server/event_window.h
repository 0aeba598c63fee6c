#pragma once

#include "comm_server/errors.h"
#include "comm_server/protocol/motor_event_table.h"
#include "interfaces/comm_port.h"
#include "platform/message_queue.h"

#include <array>
#include <atomic>
#include <deque>
#include <thread>

namespace zenthra {

/// The only way from the worker threads to the client. It is made, and fires all events, on the client's
/// thread.
class CEventWindow {
public:
    // For the client's thread.

    /// A sink may release the server, so `owner` is held for as long as a message runs.
    void Open(std::weak_ptr<void> owner) { m_owner = std::move(owner); }
    /// No event is fired after this, and every waiting worker is let go.
    void Close();

    CConnectionPoint<_ICommPortEvents>& Sinks() { return m_sinks; }
    void FireMotorEvent(std::int32_t event, std::int32_t motor, std::int32_t value) const;
    std::array<std::int32_t, kStatusWords>& StatusWords() { return m_statusWords; }
    bool IgnoresDeviceChanges() const { return m_ignoresDeviceChanges; }
    /// Fires the events that wait. A blocking exchange that a sink makes meanwhile neither does so in its
    /// turn nor is announced, or a sink that answers OnRS232 with one would never return.
    void CatchUpAfterBlock();

    // For any thread.

    void Post(Message message);
    /// Waits until the client's thread has run the message, which must own what it captures. False when the
    /// window was closed first.
    bool Call(Message message);
    /// Whether the calling thread is within a Call() of `worker`, and so must not wait for it.
    bool IsHolding(std::thread::id worker) const;

    /// Shows a message on the client's thread, and waits for the user.
    void Tell(const CText& text, const CText& caption = kErrorCaption);

    void PostCompletion(std::int32_t commEvent, std::int32_t motor, std::int32_t id);
    void PostBlockEnd();
    /// One event for each bit, unless the same one is still on its way.
    void PostLineEvents(std::int32_t mask);
    /// They arrive in order and one at a time, also when the sink pumps.
    void PostMotorEvents(MotorEvents events);
    /// Whether the client has fallen so far behind that work which only makes more events should wait.
    bool IsCongested() const;

    /// Carries out something that blocks. The client's thread hands it to another and pumps meanwhile, so
    /// nothing that the work locks stays locked while a sink or a dialog has the thread.
    void Await(const std::function<void()>& work) const;

private:
    bool OnClientThread() const { return std::this_thread::get_id() == m_clientThread; }
    void DeliverMotorEvents();

    const std::thread::id m_clientThread = std::this_thread::get_id();
    CMessageWindow m_window;
    std::weak_ptr<void> m_owner;
    CConnectionPoint<_ICommPortEvents> m_sinks;

    std::atomic<std::int32_t> m_lineEventsUnderWay{0};
    std::atomic<std::size_t> m_backlog{0};

    std::vector<std::thread::id> m_heldWorkers;
    std::deque<CMotorEventMessage> m_motorEvents;
    bool m_delivering = false;
    bool m_catchingUp = false;
    bool m_ignoresDeviceChanges = false;
    std::array<std::int32_t, kStatusWords> m_statusWords{};
};

} // namespace zenthra
