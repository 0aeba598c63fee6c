#include "setup_tool/shell/terminal/jog.h"

#include "platform/message_queue.h"
#include "setup_tool/shell/link/stopping.h"
#include "setup_tool/shell/terminal/first_motor.h"
#include "setup_tool/shell/terminal/resolution.h"

#include <algorithm>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestJogWait = 3s;

/// For conditions that the server's threads bring about without a message.
template <class Condition>
void PollUntil(Condition done)
{
    const Clock::time_point deadline = Clock::now() + kLongestJogWait;
    while (!done() && Clock::now() < deadline)
        PumpFor(10ms);
}

} // namespace

int MaxJogSpeed(std::int32_t k37)
{
    constexpr int kRevolutionsPerSecond = 3000 / 60;
    const std::optional<K37Setting> setting = DecodeK37(k37);
    if (!setting)
        return 0;
    return std::min(setting->PulsesPerRevolution() * kRevolutionsPerSecond / setting->PulsesPerSecond(),
                    INT16_MAX);
}

int CJog::Prepare(int motor)
{
    m_nMotor = motor;
    // A script would move the motor with no hand on the slider, and at the tick of slow polling the motor
    // would run on for seconds after the hand has gone.
    StopScript(m_link);
    m_link.m_pComm->SetTimerInterval(kUsualTick);
    Send("]\r\n]\r\n");
    const int motors = std::clamp(Ask("%84.1").value_or(1), 1, kMaxMotors);

    PumpFor(10ms);
    for (const CText& line : StreamingOffLines()) {
        Send(line);
        PumpFor(10ms);
    }
    StopPolling();
    PumpFor(100ms);

    const CText statusQuery = FormatText("?99.%d\r\n", FirstMotorOf(m_link));
    AwaitStandstill(statusQuery);
    Send(statusQuery);
    return motors;
}

void CJog::Begin()
{
    ReadResolution();
    SendStartLine();
    m_bRunning = true;
    StartPolling();
}

void CJog::ChangeMotor(int motor)
{
    PumpFor(100ms);
    Send("]\r\n");
    StopPolling();

    m_nMotor = motor;
    m_nResolutionCode = Ask("K37\r\n");
    SendStartLine();
    PumpFor(20ms);
    StartPolling();
}

void CJog::End()
{
    Send("]\r\n");
    StopPolling();
    m_link.ReadReply();
}

void CJog::SetJogSpeed(int speed)
{
    const int most = m_nResolutionCode ? MaxJogSpeed(*m_nResolutionCode) : 0;
    speed = std::clamp(speed, -most, most);
    if (std::exchange(m_nLastSpeed, speed) == speed)
        return;
    if (std::exchange(m_bRestart, false))
        SendStartLine();
    Send(FormatText(m_bRunning ? "S=%d\r\n" : "S=%d,^\r\n", speed));
}

bool CJog::IsBacklogged() const
{
    return m_link.HasUnsentLines();
}

void CJog::SetAcceleration(int acceleration)
{
    m_nAccel = acceleration;
    Send(FormatText("A=%d\r\n", acceleration));
}

void CJog::LimitAcceleration(int most)
{
    m_nAccel = std::min(m_nAccel, most);
}

void CJog::ApplyResolution(std::int32_t k37)
{
    Send("]\r\n");
    PumpFor(50ms);
    Send(FormatText("K37=%d\r\n", k37));
    Send("]\r\n");
    // The slider's end must follow the motor's units, not the ones that were asked for.
    m_nResolutionCode = Ask("K37\r\n");
    SendStartLine();
}

bool CJog::ForgetOnPowerOn(int motor)
{
    if (motor != m_nMotor)
        return false;
    m_nResolutionCode.reset();
    m_nLastSpeed = 0;
    m_bRunning = false;
    // The far target is gone with the power.
    m_bRestart = true;
    return true;
}

void CJog::ReadResolution()
{
    // A setting that was not read is not assumed: a choice in one list would write the other half from the
    // guess, and the slider's end would stand for an unknown speed.
    m_nResolutionCode = ReadStableValue("K37\r\n");
}

void CJog::GoToOrigin()
{
    m_bRestart = true;
    Send("]\r|1\r\n");
}

void CJog::Stop()
{
    m_bRunning = false;
    Send("]\r\n");
}

std::optional<std::int32_t> CJog::Position() const
{
    const std::int32_t position = m_link.m_pComm->Getm_Result(kPositionPoll);
    return position == kTimedOut ? std::nullopt : std::optional(position);
}

/// Each line names the motor, since another window may have named another since. A link that has been lost
/// would answer every line with a message box.
void CJog::Send(const CText& line)
{
    if (m_link.IsOpen())
        m_link.SendLine(m_nMotor, line);
}

std::optional<std::int32_t> CJog::Ask(const CText& query)
{
    // The server runs no exchange until it has carried out a request to empty its background queue.
    constexpr std::int32_t kNotRun = INT32_MIN;
    std::int32_t value = kNotRun;
    PollUntil([&] {
        CText reply;
        m_link.SendAndCollect(m_nMotor, query, "*", reply, value);
        return value != kNotRun || !m_link.IsOpen() || !m_link.m_bSendToMotor;
    });
    return value == kNotRun || value == kTimedOut ? std::nullopt : std::optional(value);
}

std::optional<std::int32_t> CJog::ReadStableValue(const CText& query)
{
    constexpr int kMostQueries = 8;
    std::optional<std::int32_t> previous = Ask(query);
    for (int queries = 1; queries < kMostQueries; ++queries) {
        const std::optional<std::int32_t> value = Ask(query);
        if (value == previous)
            return value;
        previous = value;
    }
    return std::nullopt;
}

void CJog::AwaitStandstill(const CText& statusQuery)
{
    constexpr std::int32_t kStatusMoving = 0;
    PollUntil([&] { return Ask(statusQuery) != kStatusMoving; });
}

void CJog::SendStartLine()
{
    Send(FormatText("P=1000000000,S=0,A=%d\r\n^\r\n", m_nAccel));
}

void CJog::StartPolling()
{
    m_link.m_pComm->SendbgZTL(FormatText("?96.%d", m_nMotor), "*", kPositionPoll, kPositionPoll);
}

void CJog::StopPolling()
{
    m_link.m_pComm->DeletebgZTL();
    PollUntil([this] { return m_link.m_pComm->Getm_QueBackCount() < 1; });
}

} // namespace zenthra
