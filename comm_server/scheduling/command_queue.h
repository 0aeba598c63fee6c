#pragma once

#include "common/text/text.h"
#include "interfaces/comm_port.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace zenthra {

/// Tasks are numbered in the order in which they were queued.
using Ticket = std::uint64_t;

struct CCommandRecord {
    CText line;
    CText wait;
    std::int32_t slot = kScratchSlot;
    std::int32_t id = 0;
    EventConstant type = vbForeGnd;
    CompletionCallback callback = nullptr;
    /// Of an execute poll: sits out its next turn.
    bool skipSend = false;
    /// Of an execute poll: the foreground line that starts the motion.
    Ticket startedBy = 0;
    Ticket ticket = 0;
};

/// Tasks, oldest first. A task stays at the head while it runs. Any thread may use it.
class CCommandQueue {
public:
    Ticket Push(CCommandRecord record);
    std::optional<CCommandRecord> PeekHead() const;
    std::int32_t Count() const;

    /// These two do nothing when the task has been removed while it ran.
    void PopHead(Ticket ticket);
    void MoveHeadToTail(Ticket ticket);

    /// Removes the first task with this identifier.
    void RemoveById(std::int32_t id);

    /// A request to empty the queue, which the scheduler carries out unless it is cancelled first.
    void RequestDelete(bool requested = true);
    bool IsDeleteRequested() const;
    /// True when there was a request.
    bool CarryOutDelete();
    void Clear();

    // For a queue whose tasks do not come round again.

    Ticket LastTicket() const;
    /// The ticket up to which all tasks have left the queue.
    Ticket LastServed() const;
    /// Whether that task and all before it have left the queue, or do so within `patience`.
    bool IsServed(Ticket ticket, std::chrono::milliseconds patience = {}) const;

private:
    bool IsHead(Ticket ticket) const { return !m_records.empty() && m_records.front().ticket == ticket; }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_served;
    std::deque<CCommandRecord> m_records;
    Ticket m_lastTicket = 0;
    bool m_deleteRequested = false;
};

} // namespace zenthra
