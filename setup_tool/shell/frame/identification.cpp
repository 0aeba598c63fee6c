// Finding out which motor is there, when the port is opened and when the motor is switched on.

#include "setup_tool/shell/application.h"
#include "setup_tool/shell/frame/command_actions.h"
#include "setup_tool/shell/frame/main_menus.h"
#include "setup_tool/shell/frame/main_status_bar.h"
#include "setup_tool/shell/link/motor_identity.h"
#include "setup_tool/shell/main_frame.h"

#include <QScopedValueRollback>

namespace zenthra {

using namespace std::chrono_literals;

void CMainFrame::IdentifyMotor()
{
    m_link.Pause(1s);
    // The silence of a port that was closed meanwhile says nothing about the motor.
    if (!m_link.IsOpen())
        return;
    const CText reply = m_link.Ask("%100.1", "HK*");

    if (const std::optional<CText> version = VersionInIdentification(reply))
        m_strFirmwareVersion = *version;
    else if (!m_strPowerOnText.IsEmpty())
        m_strFirmwareVersion = VersionInPowerOnText(m_strPowerOnText);
    else
        m_strFirmwareVersion = m_link.Ask("?94.1\r", "T8*").Contains("T8") ? "Unknown" : "1.07";

    m_bNoVendorToken = !IsOfVendorLine(reply, m_strFirmwareVersion, m_strVendorVersions);
    UpdateTorqueItem();
    m_wndStatusBar->ShowVersion(m_strFirmwareVersion, m_bEchoOn);
}

void CMainFrame::ShowMotorStatus(bool echoOn)
{
    m_wndStatusBar->ShowResponseMode(m_strFirmwareVersion, echoOn);
}

void CMainFrame::OnPowerOnTimer()
{
    if (m_life != Life::Running || !m_link.IsOpen())
        return;
    // Inside another exchange ours would not run, and the motor would pass for one that does not answer.
    // A dialog that has begun to hold the power-on meanwhile would lose its events to the new terminal.
    if (m_bRefreshing || m_bHoldPowerOn || m_link.IsAwaitingReply() || (IsViewInUse() && !m_link.m_bBusy)) {
        m_powerOnTimer.start(50ms);
        return;
    }
    const QScopedValueRollback refreshing(m_bRefreshing, true);
    if (m_nViewKind != ViewKind::Terminal && !std::exchange(m_bRefreshKeepsView, false))
        ShowTerminal();
    RefreshAfterPowerOn();
}

void CMainFrame::ResumePowerOnRefresh()
{
    if (!std::exchange(m_bPowerOnPending, false))
        return;
    // The user has gone on working in the view behind the dialog, which may have handled the power-on
    // itself: the refresh identifies the motor again, and a terminal that is shown reads its echo mode.
    m_bRefreshKeepsView = m_bRefreshKeepsView || !m_powerOnTimer.isActive();
    m_powerOnTimer.start(1s);
}

bool CMainFrame::IsRefreshingAfterPowerOn() const
{
    return m_bRefreshing || m_powerOnTimer.isActive();
}

void CMainFrame::RefreshAfterPowerOn()
{
    // The terminal needs a moment to show the whole announcement.
    if (m_nViewKind == ViewKind::Terminal)
        PumpFor(1s);
    if (m_nViewKind == ViewKind::Terminal) {
        const std::string shown = m_pCurrentView->ResponseText().Str();
        if (const std::size_t start = shown.rfind("ID1"); start != std::string::npos)
            m_strPowerOnText = shown.substr(start);
    }
    IdentifyMotor();
    m_link.m_bCloseRequest = false;
    if (m_nViewKind == ViewKind::Terminal && m_link.IsOpen())
        RefreshTerminal();
}

void CMainFrame::RefreshTerminal()
{
    m_link.SendLine(EchoQuery(IsVendorMotor()));
    // The line waits up to 20 ms for its turn alone, so the answer gets longer than that when it needs it.
    CText reply;
    const auto answered = [&] { return reply.Contains('=') && reply.EndsWith("\n"); };
    for (int tries = 0; tries < 10 && !answered(); ++tries) {
        m_link.Pause(20ms);
        reply += m_link.ReadReply();
    }
    // Without a whole answer the pane keeps what the identification showed, rather than a mode read from
    // nothing.
    if (answered())
        ShowMotorStatus(IsEchoOn(reply, IsVendorMotor()));

    if (m_nViewKind == ViewKind::Terminal)
        RecreateView();
    ReloadMenu();
    if (m_nViewKind == ViewKind::Terminal)
        m_pCurrentView->SetResponseText(m_strPowerOnText);
}

void CMainFrame::UpdateTorqueItem()
{
    if (m_bNoVendorToken)
        m_menus->Remove(Command::Parvex);
}

void CMainFrame::ReloadMenu()
{
    m_actions->LoadPrompts();
    m_menus->Load(IsVendorMotor());
}

} // namespace zenthra
