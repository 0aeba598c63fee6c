#include "simulator/line/wire.h"

#include <algorithm>

namespace zenthra::sim {

using namespace std::chrono_literals;

void CWire::Put(std::string bytes, std::chrono::milliseconds delay)
{
    if (bytes.empty())
        return;
    m_waiting += bytes.size();
    m_pieces.push_back({std::move(bytes), delay});
}

void CWire::Tick()
{
    if (IsEmpty())
        return;
    if (m_pieces.front().delay > 0ms)
        --m_pieces.front().delay;
    else
        m_credit += BytesPerTick();
}

std::string CWire::Take()
{
    std::string taken;
    while (!IsEmpty() && m_pieces.front().delay <= 0ms) {
        std::string& bytes = m_pieces.front().bytes;
        const std::size_t allowed = m_baud > 0 ? static_cast<std::size_t>(m_credit) : bytes.size();
        const std::size_t count = std::min(allowed, bytes.size());
        taken.append(bytes, 0, count);
        bytes.erase(0, count);
        m_waiting -= count;
        m_credit = std::max(m_credit - static_cast<double>(count), 0.0);
        if (!bytes.empty())
            return taken;
        m_pieces.pop_front();
    }
    m_credit = 0; // An idle line saves nothing up.
    return taken;
}

void CWire::Clear()
{
    *this = CWire(m_baud);
}

bool CWire::HasRoom() const
{
    constexpr double kLeastRoom = 32;
    constexpr double kUnpacedRoom = 2048;
    return static_cast<double>(m_waiting) < (m_baud > 0 ? kLeastRoom + 2 * BytesPerTick() : kUnpacedRoom);
}

double CWire::BytesPerTick() const
{
    constexpr double kBitsPerByte = 10;
    return m_baud / kBitsPerByte / 1000;
}

} // namespace zenthra::sim
