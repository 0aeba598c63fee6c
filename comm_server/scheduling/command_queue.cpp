#include "comm_server/scheduling/command_queue.h"

#include <algorithm>
#include <utility>

namespace zenthra {

Ticket CCommandQueue::Push(CCommandRecord record)
{
    const std::lock_guard lock(m_mutex);
    record.ticket = ++m_lastTicket;
    m_records.push_back(std::move(record));
    return m_lastTicket;
}

std::optional<CCommandRecord> CCommandQueue::PeekHead() const
{
    const std::lock_guard lock(m_mutex);
    return m_records.empty() ? std::nullopt : std::optional(m_records.front());
}

std::int32_t CCommandQueue::Count() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<std::int32_t>(m_records.size());
}

void CCommandQueue::PopHead(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    if (IsHead(ticket))
        m_records.pop_front();
    m_served.notify_all();
}

void CCommandQueue::MoveHeadToTail(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    if (!IsHead(ticket))
        return;
    m_records.push_back(std::move(m_records.front()));
    m_records.back().skipSend = false;
    m_records.pop_front();
}

void CCommandQueue::RemoveById(std::int32_t id)
{
    const std::lock_guard lock(m_mutex);
    if (const auto record = std::ranges::find(m_records, id, &CCommandRecord::id); record != m_records.end())
        m_records.erase(record);
    m_served.notify_all();
}

void CCommandQueue::RequestDelete(bool requested)
{
    const std::lock_guard lock(m_mutex);
    m_deleteRequested = requested;
}

bool CCommandQueue::IsDeleteRequested() const
{
    const std::lock_guard lock(m_mutex);
    return m_deleteRequested;
}

bool CCommandQueue::CarryOutDelete()
{
    const std::lock_guard lock(m_mutex);
    if (!std::exchange(m_deleteRequested, false))
        return false;
    m_records.clear();
    m_served.notify_all();
    return true;
}

void CCommandQueue::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_records.clear();
    m_served.notify_all();
}

Ticket CCommandQueue::LastTicket() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastTicket;
}

Ticket CCommandQueue::LastServed() const
{
    const std::lock_guard lock(m_mutex);
    return m_records.empty() ? m_lastTicket : m_records.front().ticket - 1;
}

bool CCommandQueue::IsServed(Ticket ticket, std::chrono::milliseconds patience) const
{
    std::unique_lock lock(m_mutex);
    const auto served = [&] { return m_records.empty() || m_records.front().ticket > ticket; };
    return m_served.wait_for(lock, patience, served);
}

} // namespace zenthra
