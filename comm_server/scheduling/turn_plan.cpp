#include "comm_server/scheduling/turn_plan.h"

#include <cstdlib>
#include <utility>

namespace zenthra {

void CTurnPlan::Tick(bool foregroundWaiting, bool backgroundWaiting)
{
    const std::lock_guard lock(m_mutex);
    if (++m_lowPriorityTicks > m_lowPriorityInterval) {
        m_lowPriorityTicks = 0;
        m_lowPriorityDue = true;
    }
    if (m_ratio != 0)
        ShareByRatio();
    else if (backgroundWaiting && (m_turn == Turn::Foreground || !foregroundWaiting))
        m_turn = Turn::Background;
    else
        m_turn = Turn::Foreground;
}

void CTurnPlan::ShareByRatio()
{
    const Turn favoured = m_ratio > 0 ? Turn::Foreground : Turn::Background;
    const Turn other = m_ratio > 0 ? Turn::Background : Turn::Foreground;
    const int share = std::abs(m_ratio);
    if (m_turn != favoured || share >= kEveryTurn) {
        m_turn = favoured;
        m_turnsInARow = 0;
    } else if (++m_turnsInARow == share) {
        m_turn = other;
    }
}

Turn CTurnPlan::CurrentTurn() const
{
    const std::lock_guard lock(m_mutex);
    return m_turn;
}

std::int16_t CTurnPlan::Ratio() const
{
    const std::lock_guard lock(m_mutex);
    return m_ratio;
}

void CTurnPlan::SetRatio(std::int16_t ratio)
{
    const std::lock_guard lock(m_mutex);
    m_ratio = ratio;
    m_turnsInARow = 0;
}

std::int32_t CTurnPlan::LowPriorityInterval() const
{
    const std::lock_guard lock(m_mutex);
    return m_lowPriorityInterval;
}

void CTurnPlan::SetLowPriorityInterval(std::int32_t ticks)
{
    const std::lock_guard lock(m_mutex);
    m_lowPriorityInterval = ticks;
}

bool CTurnPlan::TakeLowPriorityTurn()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_lowPriorityDue, false);
}

} // namespace zenthra
