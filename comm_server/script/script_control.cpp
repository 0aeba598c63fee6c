#include "comm_server/script/script_control.h"

#include "interfaces/comm_port.h"

#include <utility>

namespace zenthra {
namespace {

/// A script that sits in a long pause need not remember every status that was polled meanwhile.
constexpr std::size_t kMostKeptEvents = 10'000;

bool ConcernsMotion(const CMotorEventMessage& message)
{
    return message.value != kEventMissed &&
           (message.event == MotorEvent::Status || message.event == MotorEvent::BankEnd ||
            message.event == MotorEvent::Origin || message.event == MotorEvent::NextSegment);
}

} // namespace

void CScriptControl::Submit(std::span<const std::string> banks)
{
    const std::lock_guard lock(m_mutex);
    m_bankCount = static_cast<std::int32_t>(banks.size());
    for (std::size_t index = 0; index < banks.size(); ++index) {
        m_submitted[index] = banks[index];
        m_submitted[index].Replace("\b", "\r\n");
    }
    m_startRequested = true;
    m_changed.notify_all();
}

void CScriptControl::RequestStop(std::int32_t bank)
{
    const std::lock_guard lock(m_mutex);
    if (bank < 1 || bank > m_bankCount)
        return;
    m_submitted[bank - 1] = CText();
    if (m_inRun)
        m_stops.push_back(bank);
    m_changed.notify_all();
}

void CScriptControl::ReleaseStep()
{
    const std::lock_guard lock(m_mutex);
    m_stepReleased = true;
    m_changed.notify_all();
}

std::int32_t CScriptControl::RunningFlag() const
{
    const std::lock_guard lock(m_mutex);
    return m_running;
}

void CScriptControl::SetRunningFlag(std::int32_t value)
{
    const std::lock_guard lock(m_mutex);
    // To the client, a run that the thread has not taken up yet is the one that is going.
    if (value == 0 && !m_inRun)
        m_startRequested = false;
    m_running = value;
    m_changed.notify_all();
}

CText CScriptControl::Translation(std::int32_t bank) const
{
    const std::lock_guard lock(m_mutex);
    return m_translations[bank - 1];
}

void CScriptControl::Quit()
{
    const std::lock_guard lock(m_mutex);
    m_quit = true;
    m_running = 0;
    m_changed.notify_all();
}

void CScriptControl::Offer(const MotorEvents& events, Ticket lastServed)
{
    const std::lock_guard lock(m_mutex);
    if (!m_inRun || events.empty() || m_events.size() >= kMostKeptEvents)
        return;
    for (const CMotorEventMessage& message : events) {
        if (ConcernsMotion(message))
            m_events.push_back({message, lastServed});
    }
    m_changed.notify_all();
}

std::optional<std::vector<CText>> CScriptControl::BeginRun()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock,
                   [this] { return m_quit || (std::exchange(m_startRequested, false) && m_running != 1); });
    if (m_quit)
        return std::nullopt;
    m_running = 1;
    m_inRun = true;
    m_stepMode = false;
    std::vector<CText> banks;
    banks.reserve(m_bankCount);
    for (std::int32_t index = 0; index < m_bankCount; ++index)
        banks.push_back(std::exchange(m_submitted[index], {}));
    return banks;
}

void CScriptControl::EndRun()
{
    const std::lock_guard lock(m_mutex);
    if (m_running == 1)
        m_running = 0;
    m_inRun = false;
    m_stops.clear();
    m_events.clear();
}

bool CScriptControl::IsRunning() const
{
    return RunningFlag() == 1;
}

bool CScriptControl::IsInterrupted() const
{
    const std::lock_guard lock(m_mutex);
    return Interrupted();
}

bool CScriptControl::UnlessInterrupted(const std::function<void()>& action) const
{
    const std::lock_guard lock(m_mutex);
    if (Interrupted())
        return false;
    action();
    return true;
}

std::vector<std::int32_t> CScriptControl::TakeStops()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_stops, {});
}

void CScriptControl::StoreTranslation(std::int32_t bank, const CText& text)
{
    const std::lock_guard lock(m_mutex);
    m_translations[bank - 1] = text;
}

void CScriptControl::SetStepMode(bool on)
{
    const std::lock_guard lock(m_mutex);
    m_stepMode = on;
    m_stepReleased = false;
}

bool CScriptControl::WaitForStep()
{
    std::unique_lock lock(m_mutex);
    if (!m_stepMode)
        return true;
    m_changed.wait(lock, [this] { return m_stepReleased || Interrupted(); });
    return std::exchange(m_stepReleased, false);
}

void CScriptControl::WaitForEvents()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_events.empty() || Interrupted(); });
}

std::vector<MotionReport> CScriptControl::TakeEvents()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_events, {});
}

void CScriptControl::Sleep(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, duration, [this] { return Interrupted(); });
}

} // namespace zenthra
