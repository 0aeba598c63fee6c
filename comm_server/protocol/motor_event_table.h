#pragma once

#include "common/text/text.h"
#include "interfaces/motor_event.h"
#include "platform/message_queue.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace zenthra {

inline constexpr std::int32_t kStatusWords = 23;

struct CMotorEventMessage {
    std::int32_t event = 0;
    std::int32_t motor = 0;
    std::int32_t value = 0;
    /// What m_MotorStatus is to hold from `firstWord` on when the client hears of the event.
    std::int32_t firstWord = 0;
    std::vector<std::int32_t> words;
};

using MotorEvents = std::vector<CMotorEventMessage>;

/// Turns what the motors send into events, and reports the expected events that fail to come. One thread
/// calls Process(); any may call the rest.
class CMotorEventTable {
public:
    static constexpr std::int32_t kEventCount = 40;

    /// The overdue events, then those of the complete fields. An incomplete field waits for the next call.
    MotorEvents Process(std::string_view received, Clock::time_point now);
    /// Keeps what comes while no events are wanted, for the next Process(): as much of it as Process() keeps.
    void Defer(std::string_view received);

    /// False for an event that no motor can send.
    bool RegisterDeadline(std::int32_t event, std::int32_t motor, Clock::time_point deadline);

    /// The controller model of the last power-on announcement.
    std::int32_t ModelNumber() const { return m_model; }

private:
    struct Registration {
        std::int32_t motor;
        Clock::time_point deadline;
    };

    MotorEvents TakeOverdue(Clock::time_point now);
    void KeepTheEndOf(std::string_view unread);
    bool ReadField(std::string_view& text, MotorEvents& events);

    std::string m_unread;
    std::atomic<std::int32_t> m_model{2};
    std::mutex m_mutex;
    std::array<std::optional<Registration>, kEventCount> m_registrations;
};

} // namespace zenthra
