#pragma once

#include "comm_server/blocker.h"
#include "comm_server/link_control.h"
#include "comm_server/script/script_runner.h"

namespace zenthra {

/// The parts of one CommPort, wired together. A sink may release the CommPort from inside one of its members,
/// so they live apart from it: the release shuts them down, and they go when the last call has returned.
struct CCommCore : std::enable_shared_from_this<CCommCore> {
    void Start();
    void ShutDown();

    CEventWindow window;
    CTrafficLog log;
    CResultSlots results;
    /// The clock of m_Timing and of the log.
    CStopwatch stopwatch;
    CStopwatch clientStopwatch;
    CTaskQueues queues;
    CMotorEventTable events;
    CTranslator translator{window};
    CBlocker blocker{window};
    CPortLink link{window, log};
    CExchanger exchanger{link, window, events, [this] { ReopenForTask(); }};
    const CCommContext context{queues, exchanger, link, events, window, results, stopwatch, log};
    CScheduler scheduler{context};
    CCommands commands{context, scheduler};
    CLinkControl linkControl{context, scheduler, commands, translator};
    CScriptRunner scripts{context, commands, translator, clientStopwatch};

private:
    void ReopenForTask();
};

} // namespace zenthra
