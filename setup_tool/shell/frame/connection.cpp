#include "setup_tool/shell/frame/connection.h"

#include "setup_tool/shell/application.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/link/motor_identity.h"
#include "setup_tool/shell/link/stopping.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {
namespace {

/// Nothing when no motor answers.
std::optional<bool> ReadEchoMode(CCommLink& link, bool vendorMotor)
{
    CText reply;
    std::int32_t value = kTimedOut;
    link.SendAndCollect(EchoQuery(vendorMotor), "*", reply, value);
    if (value == kTimedOut)
        return std::nullopt;
    return IsEchoOn(reply, vendorMotor);
}

void StopStreaming(CCommLink& link, bool echoOn)
{
    constexpr std::int32_t kSlot = 1;
    constexpr std::int32_t kMessageId = 100;
    for (const CText& line : StreamingOffLines())
        link.m_pComm->SendZTL(line, "", kSlot, kMessageId);
    if (echoOn)
        AwaitStreamingOffEcho(link);
    link.ReadReply();
}

} // namespace

ConnectionOutcome ConnectToMotors(CMainFrame& frame, const ConnectionSettings& settings)
{
    CCommLink& link = TheLink();
    const CEventTargetGuard repliesAreOurs(nullptr);
    frame.ClosePort();
    if (settings.tcp)
        link.m_strCustomSetting = DeviceServerSetting(settings.address, settings.port);
    link.m_nMode = settings.tcp ? CCommLink::Mode::Custom : CCommLink::Mode::Serial;
    frame.OpenPort(settings.port, settings.baud);
    if (!link.IsOpen()) {
        frame.ClosePort();
        return ConnectionOutcome::PortNotOpened;
    }

    frame.IdentifyMotor();
    const std::optional<bool> echoOn = ReadEchoMode(link, frame.IsVendorMotor());
    if (!echoOn) {
        frame.ClosePort();
        link.m_pComm->OpenCommPort(link.m_strSetting);
        return ConnectionOutcome::NoMotor;
    }
    frame.m_bEchoOn = *echoOn;
    frame.ShowMotorStatus(*echoOn);
    StopStreaming(link, *echoOn);
    return ConnectionOutcome::Connected;
}

CText DeviceServerSetting(CText address, int port)
{
    address.Trim();
    if (address.Find('.') > 0 && !address.Contains("IP"))
        address = "IP=" + address;
    if (address.Find('-') > 0)
        address.Replace("-", ":");
    if (address.Find(':') > 0 && !address.Contains("MAC"))
        address = "MAC=" + address;
    return FormatText("%s PORT=%d", address, port);
}

} // namespace zenthra
