#pragma once

#include "setup_tool/shell/chart/sampling_plan.h"

namespace zenthra {

class CCommLink;

/// Starts and stops the polling and the streaming of motors. Both pump while they wait, so one may be called
/// inside the other: the later call wins. GUI thread.
class CAcquisition {
public:
    explicit CAcquisition(CCommLink& link) : m_link(link) {}

    /// Ends what is running on motors 1 to `motorCount`, lets its last samples pass, and starts the plan.
    /// False when it did not get that far. A polling plan must have a tick.
    bool Start(const SamplingPlan& plan, int motorCount);
    void Stop(int motorCount);
    /// Stops as the chart goes. Motors that the link no longer reaches by then are not told.
    void Leave(int motorCount);

    /// A port that went and came back has been opened afresh, without the queries: they go to it again.
    void ResumePolling();

    /// The value that a completed line has brought; nothing unless it was one of the queries.
    std::optional<std::int32_t> PolledValue(int motor, int id) const;

private:
    /// False when a later call has taken over.
    bool Halt(int motorCount, bool linkedOnly = false);
    void StartPolling(const SamplingPlan& plan);

    CCommLink& m_link;
    std::vector<SamplingPlan::Poll> m_polls;
    std::int16_t m_pollingTick = 0;
    int m_latestCall = 0;
};

} // namespace zenthra
