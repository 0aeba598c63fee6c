#pragma once

#include "common/text/text.h"
#include "interfaces/comm_port.h"
#include "platform/message_queue.h"

#include <mutex>
#include <vector>

namespace zenthra {

struct CBatchRecord {
    /// Those that have not come yet.
    std::vector<CText> waits;
    Clock::time_point deadline;
    std::int32_t id = 0;
};

/// The silent batches: sets of texts that are awaited in any order. Any thread may use it.
class CBatchQueue {
public:
    struct Ended {
        EventConstant how;
        std::int32_t id;
    };

    void Push(CBatchRecord batch);
    std::int32_t Count() const;
    void RemoveById(std::int32_t id);
    void Clear();

    /// Takes newly received text, of which each piece satisfies one wait, and removes the batches that end.
    std::vector<Ended> Match(std::string_view received, Clock::time_point now);

private:
    bool Consume(const CText& wait);

    mutable std::mutex m_mutex;
    std::vector<CBatchRecord> m_batches;
    std::string m_unmatched;
};

} // namespace zenthra
