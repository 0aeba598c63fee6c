#include "setup_tool/shell/event_target.h"

#include "setup_tool/shell/handler.h"

namespace zenthra {

void CEventTargetHandle::Deliver(const std::function<void(IEventTarget&)>& message) const
{
    // The target is not enabled first: a view that is being torn down has been disabled, and must stay so.
    if (m_window)
        RunHandler(m_window, [&] { message(*m_target); });
}

} // namespace zenthra
