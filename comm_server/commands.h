#pragma once

#include "comm_server/scheduling/scheduler.h"

#include <span>

namespace zenthra {

/// The ways to send a line, for the client and for scripts. Any thread may use it.
class CCommands {
public:
    CCommands(const CCommContext& context, const CScheduler& scheduler)
        : m_context(context), m_scheduler(scheduler)
    {
    }

    // Queued.

    Result SendZTL(const CText& line, const CText& wait, std::int32_t slot, std::int32_t id);
    Result QueueForeground(CCommandRecord task);
    Result QueuePeriodic(CCommandQueue& queue, CCommandRecord task);
    Result ExecuteZTL(const CText& line, std::int32_t slot, std::int32_t id);
    void SendSilentZTL(std::span<const std::string> lines, std::span<const std::string> waits,
                       std::chrono::seconds timeOut, std::int32_t id);
    /// Samples a query into slot 0, starts a motion, and samples on into the slots 1 to `samples`.
    void RunAndSample(const CText& command, std::int32_t motor, std::int32_t samples,
                      MotorExecuteBankConstant query, std::int32_t id);

    void DeleteBackgroundTasks();
    void DeleteTask(EventConstant queue, std::int32_t id);

    // At once.

    /// Nothing when the exchange could not be run.
    std::optional<Outcome> SendZTLBlock(const CText& line, const CText& wait);
    std::optional<Outcome> Exchange(const Request& request);
    /// The seconds that a motor takes to tell its status.
    double RoundTrip(std::int32_t motor);
    Result SendCommPort(const CText& text);
    void SendFile(const CText& text);
    void WriteBytes(std::string_view bytes);
    void WriteFrame(std::string_view hex);
    Result Gpio(GpioCommand command, std::int32_t& value);

private:
    void Enqueue(CCommandQueue& queue, CCommandRecord task);
    std::optional<Outcome> ExchangeForCaller(const Request& request);

    const CCommContext m_context;
    const CScheduler& m_scheduler;
};

} // namespace zenthra
