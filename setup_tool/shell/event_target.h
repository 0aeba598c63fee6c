#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>

namespace zenthra {

struct CMotorEventRecord {
    /// 0 when the event belongs to no motor.
    std::int32_t m_nMotorID = 0;
    std::int32_t m_nValue = 0;
};

/// What the frame forwards from the communication server to one view or dialog at a time. GUI thread.
class IEventTarget {
public:
    virtual ~IEventTarget() = default;

    /// Received text is waiting for CCommLink::ReadReply(). It comes ten times a second at most.
    virtual void OnCommReceived() {}
    /// `motorEvent` is a MotorEventConstant.
    virtual void OnMotorEvent(std::int32_t /*motorEvent*/, const CMotorEventRecord& /*record*/) {}
    /// A queued line has been answered. A remote session passes a chart point here instead, as x and y.
    virtual void OnCommResult(std::int32_t /*motor*/, std::int32_t /*messageId*/) {}
    /// A request to the web database has failed.
    virtual void OnWebError() {}
};

/// Names an event target, which is also a QObject, and becomes null when that is destroyed.
class CEventTargetHandle {
public:
    CEventTargetHandle() = default;
    CEventTargetHandle(std::nullptr_t) {}
    template <class Window>
    CEventTargetHandle(Window* window) : m_window(window), m_target(window)
    {
    }

    explicit operator bool() const { return !m_window.isNull(); }
    bool Is(const QObject* window) const { return m_window == window; }

    /// Calls the target, if there is one, as one of its handlers: Send(&IEventTarget::OnWebError).
    template <class... Parameters, class... Arguments>
    void Send(void (IEventTarget::*message)(Parameters...), const Arguments&... arguments) const
    {
        Deliver([&](IEventTarget& target) { (target.*message)(arguments...); });
    }

private:
    void Deliver(const std::function<void(IEventTarget&)>& message) const;

    QPointer<QObject> m_window;
    IEventTarget* m_target = nullptr;
};

} // namespace zenthra
