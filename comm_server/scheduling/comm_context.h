#pragma once

#include "comm_server/result_slots.h"
#include "comm_server/scheduling/exchanger.h"
#include "comm_server/scheduling/task_queues.h"
#include "comm_server/stopwatch.h"

namespace zenthra {

/// What the scheduler, the client's commands and the scripts of one CommPort all work with.
struct CCommContext {
    CTaskQueues& queues;
    CExchanger& exchanger;
    CPortLink& link;
    CMotorEventTable& events;
    CEventWindow& window;
    CResultSlots& results;
    CStopwatch& stopwatch;
    CTrafficLog& log;
};

} // namespace zenthra
