#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace zenthra {

/// Shows the busy cursor for as long as it lives. The arrow stays, because windows go on taking clicks.
class CWaitCursor {
public:
    CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace zenthra
