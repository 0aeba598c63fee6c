#pragma once

// States of the link and the frame that last for a scope. Each restores what it found, so they nest.

#include "setup_tool/shell/event_target.h"

#include <QScopedValueRollback>

namespace zenthra {

/// Sets CCommLink::m_bBusy: the frame refuses to switch views and puts off closing.
class CBusyGuard {
public:
    CBusyGuard();

private:
    QScopedValueRollback<bool> m_busy;
};

/// Sets CMainFrame::m_bHoldPowerOn: a motor's power-on starts no refresh until the outermost hold ends.
class CPowerOnHold {
public:
    CPowerOnHold();
    CPowerOnHold(const CPowerOnHold&) = delete;
    CPowerOnHold& operator=(const CPowerOnHold&) = delete;
    ~CPowerOnHold();

private:
    bool m_bWasHeld;
};

/// Makes a dialog the frame's event target; null makes it nobody.
class CEventTargetGuard {
public:
    explicit CEventTargetGuard(const CEventTargetHandle& target);
    CEventTargetGuard(const CEventTargetGuard&) = delete;
    CEventTargetGuard& operator=(const CEventTargetGuard&) = delete;
    ~CEventTargetGuard();

private:
    CEventTargetHandle m_previous;
};

} // namespace zenthra
