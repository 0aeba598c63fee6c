// Switching views, and closing.

#include "platform/prompt.h"
#include "setup_tool/resources/strings/remote.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

#include <QCloseEvent>
#include <QDialog>

namespace zenthra {

using namespace std::chrono_literals;

void CMainFrame::ShowView(ViewKind kind)
{
    const bool closing = m_life != Life::Running || m_closeTimer.isActive();
    if (closing || m_link.m_bBusy || !m_app.m_tools.views.contains(kind) || RefusesInSession(kind)) {
        m_bRemakingView = false;
        return;
    }
    if (IsViewInUse()) {
        m_nextViewKind = kind;
        m_switchTimer.start(10ms);
        return;
    }
    m_switchTimer.stop();
    const bool remaking = std::exchange(m_bRemakingView, false) && kind == m_nViewKind;
    const CText writing = remaking ? m_pCurrentView->ScriptText() : CText();
    DestroyView();
    CreateView(kind);
    if (!writing.IsEmpty() && m_pCurrentView && m_nViewKind == kind)
        m_pCurrentView->SetScriptText(writing);
}

void CMainFrame::RecreateView()
{
    if (!m_pCurrentView)
        return;
    m_bRemakingView = true;
    ShowView(m_nViewKind);
}

void CMainFrame::ShowResetView()
{
    if (RefusesInSession(ViewKind::ResetMotor))
        return;
    // A reset sends the motor's passwords.
    if (!m_link.m_bBusy)
        m_commManager.Setm_WriteToLogFile(0);
    ShowView(ViewKind::ResetMotor);
}

bool CMainFrame::RefusesInSession(ViewKind kind) const
{
    // In a session the motor's replies reach the other party, and while the link mirrors every line does too.
    // A reset would give away the passwords, the serial number and the K file, and the other party's motor
    // events would reach it; the design views read the motor's password to unlock the gains.
    struct Refusal {
        ViewKind kind;
        StringResource message;
    };
    constexpr Refusal kRefusedInSession[] = {
        {ViewKind::ResetMotor, IDS_REMOTE_NO_FACTORY_RESET},
        {ViewKind::HinfDesign, IDS_REMOTE_NO_DESIGN},
        {ViewKind::DesignDST, IDS_REMOTE_NO_DESIGN},
    };
    const auto refusal = std::ranges::find(kRefusedInSession, kind, &Refusal::kind);
    if (!m_bRemoteSession || refusal == std::end(kRefusedInSession))
        return false;
    ShowMessage(LoadString(refusal->message), {}, Icon::Warning);
    return true;
}

bool CMainFrame::RefusesJogInSession() const
{
    // While the link mirrors, each of the slider's lines would also reach the other party, whose motor would
    // run the speed in the units of its own K37, and half a second per line later, long after the slider is
    // let go.
    if (!m_bRemoteSession || !m_link.m_bMirror)
        return false;
    ShowMessage(LoadString(IDS_REMOTE_NO_JOG), {}, Icon::Warning);
    return true;
}

ViewKind CMainFrame::DesignTestKind() const
{
    return m_strFirmwareVersion.Contains("3.") ? ViewKind::DesignZT2 : ViewKind::DesignDST;
}

bool CMainFrame::IsViewInUse() const
{
    return m_pCurrentView && IsHandlerRunning(*m_pCurrentView);
}

void CMainFrame::CreateView(ViewKind kind)
{
    CFormView* view = m_app.m_tools.views.at(kind)().release();
    m_pCurrentView = view;
    m_nViewKind = kind;
    m_hEventTarget = view;
    setCentralWidget(view);
    SetMessageText(LoadString(IDS_READY));
    view->show();
    view->setFocus();
    RunHandler(view, [view] { view->OnInitialUpdate(); });
}

void CMainFrame::DestroyView()
{
    if (!m_pCurrentView)
        return;
    // The teardown pumps, and a click or a command meanwhile would undo it: a Draw would leave the sampling
    // running with no chart to stop it.
    m_pCurrentView->setEnabled(false);
    RunHandler(m_pCurrentView, [this] { m_pCurrentView->OnDestroy(); });
    m_hEventTarget = nullptr;
    m_nViewKind = ViewKind::None;
    delete std::exchange(m_pCurrentView, nullptr);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_life == Life::Closed);
    RequestClose();
}

void CMainFrame::RequestClose()
{
    if (m_life == Life::Running && !m_closeTimer.isActive())
        m_closeTimer.start(1ms);
}

void CMainFrame::OnClose()
{
    if (m_life != Life::Running)
        return;
    // From here on received text is announced at once.
    m_receiveTimer.stop();
    m_lastReceiveNotice = {};
    if (m_pCurrentView)
        RunHandler(m_pCurrentView, [this] { m_pCurrentView->OnCloseRequested(); });
    if (m_link.m_bBusy || IsAnyHandlerRunning()) {
        RequestClose();
        return;
    }

    m_life = Life::Closing;
    if (m_pCurrentView)
        RunHandler(m_pCurrentView, [this] { m_pCurrentView->OnFrameClosing(); });
    DestroyView();
    RunHandler(this, [this] { FinishQueuedLines(); });
    m_modelessDialogs.clear();
    m_life = Life::Closed;
    close();
}

void CMainFrame::FinishQueuedLines()
{
    // The server drops its queue when it goes, and the last line in it may be the one that stops a motor.
    m_link.WaitUntilSent(5s);
}

} // namespace zenthra
