#pragma once

#include "setup_tool/shell/link/comm_link.h"
#include "setup_tool/shell/remote_relay.h"
#include "setup_tool/shell/settings.h"
#include "setup_tool/shell/tool_table.h"

#include <QObject>

#include <memory>

namespace zenthra {

class CMainFrame;

/// Ombrix: it owns the frame and what all windows share. There is one at a time, on the GUI thread.
class COmbrixApp {
public:
    explicit COmbrixApp(ToolTable tools);
    COmbrixApp(const COmbrixApp&) = delete;
    COmbrixApp& operator=(const COmbrixApp&) = delete;
    ~COmbrixApp();

    /// Shows the frame, which then asks for the communication settings. False when the program cannot run.
    [[nodiscard]] bool InitInstance();

    const ToolTable m_tools;
    CCommLink m_link;
    CAppSettings m_settings;
    /// The motor that the views' and dialogs' lists have selected.
    int m_nCurrentMotor = 1;
    /// Null in a program without remote help.
    std::unique_ptr<IRemoteRelay> m_remote;

private:
    void OnIdle();

    std::unique_ptr<CMainFrame> m_frame;
    QMetaObject::Connection m_idle;
};

COmbrixApp& TheApp();
CMainFrame& TheFrame();

inline CCommLink& TheLink()
{
    return TheApp().m_link;
}

} // namespace zenthra
