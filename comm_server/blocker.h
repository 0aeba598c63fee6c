#pragma once

#include "comm_server/event_window.h"

namespace zenthra {

/// Holds the client in BlockExecute, pumping, until it is released. For the client's thread.
class CBlocker {
public:
    explicit CBlocker(CEventWindow& window) : m_window(window) {}

    void Block(bool hold)
    {
        m_released = !hold;
        if (m_blocking) {
            m_window.Tell("You can not block twice at the same time !");
            return;
        }
        m_blocking = true;
        PumpUntil([this] { return m_released; });
        m_blocking = false;
    }

    void Release() { m_released = true; }

private:
    CEventWindow& m_window;
    bool m_blocking = false;
    bool m_released = false;
};

} // namespace zenthra
