#pragma once

#include "comm_server/protocol/motor_event_table.h"
#include "comm_server/scheduling/command_queue.h"

#include <condition_variable>
#include <functional>
#include <span>

namespace zenthra {

inline constexpr std::int32_t kScriptBanks = 16;

/// An event of the motors, and the last foreground task that had gone out before it came.
struct MotionReport {
    CMotorEventMessage message;
    Ticket after;
};

/// What passes between the script thread and the others. Every wait in it ends when the run is ended or a
/// stop is requested. Banks are numbered from 1.
class CScriptControl {
public:
    // For the client.

    void Submit(std::span<const std::string> banks);
    void RequestStop(std::int32_t bank);
    void ReleaseStep();
    /// 1 during a run. Any other value ends the run; 1 set outside a run keeps the next from starting.
    std::int32_t RunningFlag() const;
    void SetRunningFlag(std::int32_t value);
    CText Translation(std::int32_t bank) const;
    void Quit();

    // For the scheduler.

    /// Keeps, during a run, those that tell of the end of a motion.
    void Offer(const MotorEvents& events, Ticket lastServed);

    // For the script thread.

    /// Waits for a run, and returns its banks; nothing when the thread is to end.
    std::optional<std::vector<CText>> BeginRun();
    void EndRun();
    bool IsRunning() const;
    bool IsInterrupted() const;
    /// Does something brief, and tells whether it did. No request to stop can come in between.
    bool UnlessInterrupted(const std::function<void()>& action) const;
    /// The banks that were named in requests to stop since the last call.
    std::vector<std::int32_t> TakeStops();
    void StoreTranslation(std::int32_t bank, const CText& text);

    void SetStepMode(bool on);
    /// In step mode, waits for the client's word. False when it is interrupted first.
    bool WaitForStep();
    void WaitForEvents();
    std::vector<MotionReport> TakeEvents();
    void Sleep(std::chrono::milliseconds duration);

private:
    bool Interrupted() const { return m_running != 1 || !m_stops.empty(); }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::array<CText, kScriptBanks> m_submitted;
    std::array<CText, kScriptBanks> m_translations;
    std::int32_t m_bankCount = 0;
    bool m_startRequested = false;
    bool m_quit = false;
    std::int32_t m_running = 0;
    bool m_inRun = false;
    std::vector<std::int32_t> m_stops;
    bool m_stepMode = false;
    bool m_stepReleased = false;
    std::vector<MotionReport> m_events;
};

} // namespace zenthra
