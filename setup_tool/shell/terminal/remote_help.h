#pragma once

#include "common/text/text.h"

namespace zenthra {

class CMotorView;

/// What the terminal asks of the remote help session; the application's relay implements it. Each call is
/// made from a handler of the terminal, and may pump.
class IRemoteHelp {
public:
    virtual ~IRemoteHelp() = default;

    /// The Connect button outside a session. Whether one has begun, CMainFrame::m_bRemoteSession tells.
    virtual void BeginSession(CMotorView& terminal) = 0;
    virtual void EndSession() = 0;

    /// Posts a chat text, and returns it as the sent pane is to show it.
    virtual CText SendChat(const CText& text) = 0;
};

} // namespace zenthra
