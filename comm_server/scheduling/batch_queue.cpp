#include "comm_server/scheduling/batch_queue.h"

#include <algorithm>

namespace zenthra {

void CBatchQueue::Push(CBatchRecord batch)
{
    const std::lock_guard lock(m_mutex);
    m_batches.push_back(std::move(batch));
}

std::int32_t CBatchQueue::Count() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<std::int32_t>(m_batches.size());
}

void CBatchQueue::RemoveById(std::int32_t id)
{
    const std::lock_guard lock(m_mutex);
    if (const auto batch = std::ranges::find(m_batches, id, &CBatchRecord::id); batch != m_batches.end())
        m_batches.erase(batch);
}

void CBatchQueue::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_batches.clear();
}

std::vector<CBatchQueue::Ended> CBatchQueue::Match(std::string_view received, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    m_unmatched += received;
    std::vector<Ended> ended;
    std::size_t longestWait = 0;
    for (auto batch = m_batches.begin(); batch != m_batches.end();) {
        std::erase_if(batch->waits, [&](const CText& wait) { return Consume(wait); });
        const bool late = now >= batch->deadline;
        if (late || batch->waits.empty()) {
            ended.push_back({late ? vbTimeout : vbSilent, batch->id});
            batch = m_batches.erase(batch);
            continue;
        }
        for (const CText& wait : batch->waits)
            longestWait = std::max(longestWait, wait.Str().size());
        ++batch;
    }
    // The end may be the first half of a wait.
    m_unmatched.erase(0, m_unmatched.size() - std::min(m_unmatched.size(), longestWait));
    return ended;
}

bool CBatchQueue::Consume(const CText& wait)
{
    const std::size_t position = m_unmatched.find(wait.Str());
    if (position != std::string::npos)
        m_unmatched.replace(position, wait.Str().size(), wait.Str().size(), '\0');
    return position != std::string::npos;
}

} // namespace zenthra
