#pragma once

#include <cstdint>
#include <mutex>

namespace zenthra {

enum class Turn { Foreground, Background };

/// Shares the ticks out between the queues. Any thread may use it.
class CTurnPlan {
public:
    /// As a ratio, gives every turn to the foreground; negated, to the background.
    static constexpr std::int16_t kEveryTurn = 32767;

    void Tick(bool foregroundWaiting, bool backgroundWaiting);
    Turn CurrentTurn() const;

    /// Above 0: foreground turns for each background turn. Below 0: the reverse. 0: whichever has work.
    std::int16_t Ratio() const;
    void SetRatio(std::int16_t ratio);

    /// The ticks that pass before the low-priority tasks are due again.
    std::int32_t LowPriorityInterval() const;
    void SetLowPriorityInterval(std::int32_t ticks);
    /// True once for each time that they have become due.
    bool TakeLowPriorityTurn();

private:
    void ShareByRatio();

    mutable std::mutex m_mutex;
    std::int16_t m_ratio = 1;
    Turn m_turn = Turn::Background;
    int m_turnsInARow = 0;
    std::int32_t m_lowPriorityInterval = 0;
    std::int64_t m_lowPriorityTicks = 0;
    bool m_lowPriorityDue = false;
};

} // namespace zenthra
