// Opening and closing the port, and what the server reports of it.

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/frame/main_status_bar.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {

using namespace std::chrono_literals;

namespace {

/// The event target hears of received text this often at most, and of the end of a burst this much later.
constexpr auto kNoticeInterval = 100ms;
constexpr auto kTrailingNotice = 150ms;

} // namespace

void CMainFrame::OpenPort(int port, int baud)
{
    m_link.SetPortNumber(port);
    m_link.m_nBaud = baud;
    if (m_link.Open(m_app.m_settings.m_nLogFile != 0))
        OnPortChanged(port);
}

void CMainFrame::OpenSerialPort(int port)
{
    m_link.m_nMode = CCommLink::Mode::Serial;
    OpenPort(port, m_link.m_nBaud);
}

void CMainFrame::ClosePort()
{
    m_link.Close();
    OnPortChanged(-1);
}

void CMainFrame::OnPortChanged(int port)
{
    m_wndStatusBar->ShowPortStatus(port, m_link);
    UpdateTorqueItem();
    if (!m_pCurrentView)
        return;
    RunHandler(m_pCurrentView, [this] { m_pCurrentView->OnCommStateChanged(); });
    if (m_nViewKind == ViewKind::Terminal && m_link.IsOpen())
        m_pCurrentView->setFocus();
}

void CMainFrame::CountBytes(Direction direction, int count)
{
    if (direction == Direction::Transmitted)
        m_wndStatusBar->CountTransmitted(count);
    else
        m_wndStatusBar->CountReceived(count);
}

void CMainFrame::OnComm(std::int32_t commEvent, std::int32_t motor, std::int32_t messageId)
{
    if (commEvent != vbTimeout && motor >= 1 && motor <= kMaxMotors)
        m_hEventTarget.Send(&IEventTarget::OnCommResult, motor, messageId);
}

void CMainFrame::OnMotorEvent(std::int32_t motorEvent, std::int32_t motor, std::int32_t value)
{
    if (motorEvent == MotorEvent::EthernetLost) {
        RunHandler(this, [this] {
            ClosePort();
            ShowMessage(LoadString(IDS_ETHERNET_BROKEN));
        });
    }
    if (motorEvent == MotorEvent::PowerOn && motor >= 1 && motor <= kMaxMotors)
        ++m_powerOns.at(motor);
    m_hEventTarget.Send(&IEventTarget::OnMotorEvent, motorEvent, CMotorEventRecord{motor, value});

    if (motorEvent == MotorEvent::PowerOn && motor == 1) {
        // The announcement itself could not be read while the link counted as closed.
        if (!std::exchange(m_link.m_bOpen, true))
            m_receiveTimer.start(kTrailingNotice);
        if (m_bHoldPowerOn) {
            m_bPowerOnPending = true;
        } else {
            m_bRefreshKeepsView = false;
            m_powerOnTimer.start(1s);
        }
    }
}

int CMainFrame::PowerOnsOf(int motor) const
{
    return motor >= 1 && motor <= kMaxMotors ? m_powerOns.at(motor) : 0;
}

void CMainFrame::OnRS232(std::int32_t eventNo)
{
    RunHandler(this, [&] {
        if (eventNo != evRXCHAR || !RelayReceivedText())
            PaceReceivedText(eventNo);
    });
}

/// False when there is nothing to relay.
bool CMainFrame::RelayReceivedText()
{
    if (!m_app.m_remote || !m_link.m_bSendToMotor || m_link.m_strRawText.IsEmpty() ||
        m_strRemoteUser.IsEmpty())
        return false;
    if (m_app.m_remote->RelayReceived(m_link.m_strRawText))
        m_link.m_strRawText = CText();
    return true;
}

void CMainFrame::PaceReceivedText(std::int32_t eventNo)
{
    if (Clock::now() - m_lastReceiveNotice <= kNoticeInterval || m_link.IsAwaitingReply()) {
        m_receiveTimer.start(kTrailingNotice);
        return;
    }
    if (eventNo != evRXCHAR || !m_hEventTarget)
        return;

    // In a session the timer goes on, to relay what the target is about to read.
    if (m_bRemoteSession)
        m_receiveTimer.start(kTrailingNotice);
    else
        m_receiveTimer.stop();
    m_lastReceiveNotice = Clock::now();
    m_hEventTarget.Send(&IEventTarget::OnCommReceived);
}

} // namespace zenthra
