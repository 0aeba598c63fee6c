#include "setup_tool/shell/event_target.h"

#include "setup_tool/shell/handler.h"

namespace zenthra {

void CEventTargetHandle::Deliver(const std::function<void(IEventTarget&)>& message) const
{
    if (m_window)
        RunHandler(m_window, [&] { message(*m_target); });
}

} // namespace zenthra
