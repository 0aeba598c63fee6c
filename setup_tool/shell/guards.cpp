#include "setup_tool/shell/guards.h"

#include "setup_tool/shell/application.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {

CBusyGuard::CBusyGuard() : m_busy(TheLink().m_bBusy, true) {}

CPowerOnHold::CPowerOnHold() : m_bWasHeld(std::exchange(TheFrame().m_bHoldPowerOn, true)) {}

CPowerOnHold::~CPowerOnHold()
{
    CMainFrame& frame = TheFrame();
    frame.m_bHoldPowerOn = m_bWasHeld;
    if (!m_bWasHeld)
        frame.ResumePowerOnRefresh();
}

CEventTargetGuard::CEventTargetGuard(const CEventTargetHandle& target)
    : m_previous(std::exchange(TheFrame().m_hEventTarget, target))
{
}

CEventTargetGuard::~CEventTargetGuard()
{
    // The view may have been replaced meanwhile, and its successor must not be left without events.
    CMainFrame& frame = TheFrame();
    frame.m_hEventTarget = m_previous ? m_previous : CEventTargetHandle(frame.m_pCurrentView);
}

} // namespace zenthra
