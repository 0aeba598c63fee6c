#pragma once

namespace zenthra::sim {

/// The length of one step of motor time, in seconds.
inline constexpr double kStepTime = 0.001;

/// A shaft that follows trapezoidal speed profiles. Units are pulses and seconds.
class CAxis {
public:
    /// Takes effect at once, also in the middle of a move.
    void SetProfile(double speed, double acceleration);

    /// A target of a thousand million or more is never reached: the sign of the speed then steers.
    void MoveTo(double target);
    void Brake();
    void HaltAt(double position);
    void Step();

    bool IsMoving() const { return m_mode != Mode::Still; }
    double Position() const { return m_position; }
    double Speed() const { return m_speed; }
    double Acceleration() const { return m_acceleration; }
    double WantedSpeed() const;

private:
    enum class Mode { Still, ToTarget, Endless, Braking };

    Mode m_mode = Mode::Still;
    double m_target = 0;
    double m_topSpeed = 0;
    double m_topAcceleration = 0;
    double m_position = 0;
    double m_speed = 0;
    double m_acceleration = 0;
};

} // namespace zenthra::sim
