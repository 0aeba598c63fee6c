#pragma once

#include "platform/message_queue.h"

#include <QObject>

#include <atomic>

namespace zenthra {

/// Joins Qt's event loop and the message queue of the GUI thread for as long as it lives: Qt's loop runs the
/// messages, and every pump runs Qt's events. Make one right after the QApplication.
class CQtEventLoop final : public QObject, private IEventLoopHost {
public:
    CQtEventLoop();
    ~CQtEventLoop() override;

private:
    void Wake() override;
    void ProcessEvents(Clock::time_point deadline) override;
    void customEvent(QEvent* event) override;

    std::atomic<bool> m_wakePosted{false};
};

} // namespace zenthra
