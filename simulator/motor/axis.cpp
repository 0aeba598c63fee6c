#include "simulator/motor/axis.h"

#include <algorithm>
#include <cmath>

namespace zenthra::sim {
namespace {

constexpr double kEndlessTarget = 1e9;
constexpr double kLeastAcceleration = 1000;

} // namespace

void CAxis::SetProfile(double speed, double acceleration)
{
    m_topSpeed = speed;
    m_topAcceleration = std::max(std::abs(acceleration), kLeastAcceleration);
}

void CAxis::MoveTo(double target)
{
    m_target = target;
    m_mode = std::abs(target) >= kEndlessTarget ? Mode::Endless : Mode::ToTarget;
}

void CAxis::Brake()
{
    if (IsMoving())
        m_mode = Mode::Braking;
}

void CAxis::HaltAt(double position)
{
    m_mode = Mode::Still;
    m_position = position;
    m_speed = 0;
    m_acceleration = 0;
}

void CAxis::Step()
{
    const double limit = m_topAcceleration * kStepTime;
    const double change = std::clamp(WantedSpeed() - m_speed, -limit, limit);
    m_acceleration = change / kStepTime;
    m_speed += change;

    const double distance = m_target - m_position;
    const double travel = m_speed * kStepTime;
    m_position += travel;
    if (m_mode == Mode::ToTarget && distance * travel >= 0 && std::abs(distance) <= std::abs(travel))
        HaltAt(m_target);
    else if (m_mode == Mode::Braking && m_speed == 0)
        HaltAt(std::round(m_position));
}

double CAxis::WantedSpeed() const
{
    if (m_mode == Mode::Endless)
        return m_target > 0 ? m_topSpeed : -m_topSpeed;
    if (m_mode != Mode::ToTarget)
        return 0;
    const double distance = m_target - m_position;
    const double stoppable = std::sqrt(2 * m_topAcceleration * std::abs(distance));
    return std::copysign(std::min(std::abs(m_topSpeed), stoppable), distance);
}

} // namespace zenthra::sim
