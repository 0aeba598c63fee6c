#pragma once

#include "common/text/text.h"

#include <optional>

namespace zenthra {

class CCommLink;

/// The speed of 3000 revolutions a minute in the motor's unit, or as near as it can be told; 0 for a K37 that
/// names no resolution.
int MaxJogSpeed(std::int32_t k37);

/// Moves a motor by hand. The motor is started towards a far target at speed 0, and from then on only its
/// speed is changed; its position is polled in the background. GUI thread; the members that wait pump.
class CJog {
public:
    /// The result slot and the message identifier of the position poll.
    static constexpr int kPositionPoll = 200;

    explicit CJog(CCommLink& link) : m_link(link) {}

    /// Brings the line to rest, and returns how many motors it has. Waits.
    int Prepare(int motor);
    /// Takes the first motor. Waits.
    void Begin();
    /// Lets go of the present motor and takes another. Waits.
    void ChangeMotor(int motor);
    /// Stops the motor and the poll. Waits.
    void End();

    /// Clipped to 3000 rpm in the motor's units; while these are unknown, only 0 is sent.
    void SetJogSpeed(int speed);
    /// Whether lines are still waiting for the wire, so that a new speed would only queue up behind them.
    bool IsBacklogged() const;

    void SetAcceleration(int acceleration);
    /// For the next start only: the motor is not told.
    void LimitAcceleration(int most);
    int Acceleration() const { return m_nAccel; }

    /// The motor's K37; nothing when it did not answer.
    std::optional<std::int32_t> ResolutionSetting() const { return m_nResolutionCode; }
    /// Writes K37 and reads back what the motor took. Waits.
    void ApplyResolution(std::int32_t k37);

    /// After a motor has announced its power-on: whether it is this one. It has then lost its motion and may
    /// have gone back to another K37, so it counts as stopped and its K37 as unknown until ReadResolution().
    bool ForgetOnPowerOn(int motor);
    /// Waits.
    void ReadResolution();

    void GoToOrigin();
    void Stop();

    /// What the poll last read; nothing when it timed out.
    std::optional<std::int32_t> Position() const;

private:
    void Send(const CText& line);
    std::optional<std::int32_t> Ask(const CText& query);
    std::optional<std::int32_t> ReadStableValue(const CText& query);
    void AwaitStandstill(const CText& statusQuery);
    void SendStartLine();
    void StartPolling();
    void StopPolling();

    CCommLink& m_link;
    int m_nMotor = 1;
    int m_nAccel = 100;
    int m_nLastSpeed = 0;
    std::optional<std::int32_t> m_nResolutionCode;
    /// False once the motor has been stopped: every new speed must then start it too.
    bool m_bRunning = false;
    /// The origin search has replaced the far target.
    bool m_bRestart = false;
};

} // namespace zenthra
