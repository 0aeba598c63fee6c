#pragma once

// Every thread has a queue of messages. A message is a function, addressed to a CMessageWindow and run on
// the thread that made that window whenever that thread pumps.

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace zenthra {

using Clock = std::chrono::steady_clock;
using Message = std::function<void()>;

namespace detail {
struct Receiver;
}

/// The address of a CMessageWindow. Any thread may copy and use it, also after the window has gone.
class CWindowHandle {
public:
    /// Queues a message and returns at once; false when the window has gone.
    bool Post(Message message) const;

    /// Has the window's thread run a message and waits for it; on that thread itself it is a plain call.
    /// Returns false as soon as the window goes or `stop` is requested. The message may be running at that
    /// moment, so it must own what it uses of the sender's: capture by value.
    bool Send(Message message, const std::stop_token& stop = {}) const;

    /// Makes a PumpUntil() of the window's thread look at its condition again.
    void Wake() const;

protected:
    std::shared_ptr<detail::Receiver> m_receiver;
};

/// A receiver of messages on the thread that constructs it, which must also close or destroy it.
class CMessageWindow : private CWindowHandle {
public:
    CMessageWindow();
    CMessageWindow(const CMessageWindow&) = delete;
    CMessageWindow& operator=(const CMessageWindow&) = delete;
    ~CMessageWindow() { Close(); }

    /// Drops the messages that wait for this window, releases their senders and refuses further ones.
    void Close();

    CWindowHandle Handle() const { return static_cast<const CWindowHandle&>(*this); }

    using CWindowHandle::Post;
    using CWindowHandle::Send;
    using CWindowHandle::Wake;
};

/// Runs the messages that wait for the calling thread, and the events of its host.
void PumpMessages();

/// Pumps until `done` holds (true) or the deadline passes (false), and sleeps while there is nothing to do.
/// Another thread that makes `done` hold must post a message or call Wake().
bool PumpUntil(const std::function<bool()>& done, Clock::time_point deadline = Clock::time_point::max());

inline bool PumpUntil(const std::function<bool()>& done, Clock::duration timeout)
{
    return PumpUntil(done, Clock::now() + timeout);
}

/// A pause of at least this length, through which windows paint and events arrive.
void PumpFor(Clock::duration pause);

/// The event loop of a user interface, which then takes turns with the queue of its thread.
class IEventLoopHost {
public:
    /// Asks for a call of DispatchQueuedMessages() soon, and ends a wait. Called from any thread.
    virtual void Wake() = 0;

    /// Handles the pending events; when there are none, waits for some until the deadline at most.
    virtual void ProcessEvents(Clock::time_point deadline) = 0;

protected:
    ~IEventLoopHost() = default;
};

/// Plugs a host into the calling thread's queue; null takes it out.
void SetEventLoopHost(IEventLoopHost* host);

/// For hosts: runs the messages that wait for the calling thread, and nothing else.
void DispatchQueuedMessages();

} // namespace zenthra
