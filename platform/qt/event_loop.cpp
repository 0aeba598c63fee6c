#include "platform/qt/event_loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <clocale>

namespace zenthra {

CQtEventLoop::CQtEventLoop()
{
    // Qt has just taken the C locale from the environment; files and motors know only the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    SetEventLoopHost(this);
}

CQtEventLoop::~CQtEventLoop()
{
    SetEventLoopHost(nullptr);
}

void CQtEventLoop::Wake()
{
    if (!m_wakePosted.exchange(true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void CQtEventLoop::ProcessEvents(Clock::time_point deadline)
{
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
        QCoreApplication::processEvents();
        return;
    }
    // The alarm repeats, and soon, because a loop nested in this one may swallow a ring.
    constexpr Clock::duration kLongestWait = std::chrono::milliseconds(50);
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::min(left, kLongestWait)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void CQtEventLoop::customEvent(QEvent*)
{
    m_wakePosted = false;
    DispatchQueuedMessages();
    // A pump that is waiting for one of these messages must not go back to sleep.
    QAbstractEventDispatcher::instance()->interrupt();
}

} // namespace zenthra
