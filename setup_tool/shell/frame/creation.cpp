// The frame's coming and going.

#include "platform/prompt.h"
#include "platform/qt/modal.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/dialogs/comm_settings_dialog.h"
#include "setup_tool/shell/files/version_file.h"
#include "setup_tool/shell/frame/command_actions.h"
#include "setup_tool/shell/frame/main_menus.h"
#include "setup_tool/shell/frame/main_status_bar.h"
#include "setup_tool/shell/frame/main_tool_bar.h"
#include "setup_tool/shell/frame/tool_bar_icons.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

#include <QEvent>
#include <QMenuBar>
#include <QScreen>

namespace zenthra {
namespace {

CMainFrame* g_frame = nullptr;

} // namespace

CMainFrame& TheFrame()
{
    return *g_frame;
}

CMainFrame::CMainFrame(COmbrixApp& app) : m_app(app), m_link(app.m_link)
{
    g_frame = this;
    setObjectName("mainFrame");
}

CMainFrame::~CMainFrame()
{
    // Releasing the server pumps, so nothing may be left to react.
    m_life = Life::Closed;
    for (QTimer* timer : {&m_switchTimer, &m_closeTimer, &m_receiveTimer, &m_powerOnTimer})
        timer->stop();
    delete std::exchange(m_pCurrentView, nullptr);
    m_modelessDialogs.clear();
    m_commManager.Destroy();
    g_frame = nullptr;
}

bool CMainFrame::Create()
{
    SetMainWindow(this);
    if (!CreateCommPort()) {
        ShowMessage(LoadString(IDS_COMM_MANAGER_MISSING));
        return false;
    }
    CreateTimers();
    CreateBars();
    setWindowIcon(ProgramIcon());
    resize(std::max(750, std::min(m_wndStatusBar->ComfortableWidth(), screen()->availableSize().width())),
           600);

    const VersionLists versions = LoadVersionLists();
    m_strFamilyVersions = versions.family;
    m_strVendorVersions = versions.vendor;

    // The first terminal comes before the link is attached: there is no port yet that it could talk to.
    RunHandler(this, [this] { ShowTerminal(); });
    if (!m_pCurrentView)
        return false;
    if (m_app.m_tools.remoteRelay)
        m_app.m_remote = m_app.m_tools.remoteRelay();
    m_link.Attach(m_commManager, *this, m_app.m_remote.get());

    UpdateCommands();
    resize(size().expandedTo(minimumSizeHint()));
    move(screen()->availableGeometry().center() - rect().center());
    return true;
}

bool CMainFrame::CreateCommPort()
{
    if (!m_commManager.Create(*this))
        return false;
    m_commManager.Setm_ZTLCheck(0);
    m_commManager.SetTimerInterval(kUsualTick);
    m_commManager.Setm_BackForeRatio(1);
    return true;
}

void CMainFrame::CreateTimers()
{
    for (QTimer* timer : {&m_switchTimer, &m_closeTimer, &m_powerOnTimer})
        timer->setSingleShot(true);
    Connect(&m_switchTimer, &QTimer::timeout, this, [this] { ShowView(m_nextViewKind); });
    Connect(&m_receiveTimer, &QTimer::timeout, this, [this] { OnRS232(evRXCHAR); });
    Connect(&m_powerOnTimer, &QTimer::timeout, this, &CMainFrame::OnPowerOnTimer);
    // Not as a handler, since it waits until there is none.
    connect(&m_closeTimer, &QTimer::timeout, this, &CMainFrame::OnClose);
}

void CMainFrame::CreateBars()
{
    m_actions = new CCommandActions(*this, [this](Command command) { RunCommand(command); });
    m_menus = new CMainMenus(*menuBar(), *m_actions);
    m_wndToolBar = new CMainToolBar(*m_actions, this);
    m_wndStatusBar = new CMainStatusBar(this);
    addToolBar(m_wndToolBar);
    setStatusBar(m_wndStatusBar);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_wndToolBar->ShowVariantButtons(false);
    ReloadMenu();
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Being shown stands for the first activation, which never comes without a window manager.
    if (!std::exchange(m_bSettingsShown, true))
        QTimer::singleShot(0, this, [this] { RunHandler(this, [this] { OnFirstActivation(); }); });
}

void CMainFrame::OnFirstActivation()
{
    if (m_life != Life::Running)
        return;
    CCommSettingsDlg settings(this);
    RunModal(settings);
    if (!settings.m_bOpened) {
        m_link.m_bCloseRequest = true;
        return;
    }
    if (!m_link.IsOpen())
        return;
    m_wndToolBar->ShowVariantButtons(IsVendorMotor());
    if (IsVendorMotor())
        SetLanguage(Language::English);
    m_link.ReadReply();
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // What has gathered meanwhile is stale, unless somebody is waiting for it. The terminal always is.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_life == Life::Running &&
        m_nViewKind != ViewKind::Terminal && !m_link.m_bBusy && !IsAnyHandlerRunning())
        RunHandler(this, [this] { m_link.ReadReply(); });
}

} // namespace zenthra
