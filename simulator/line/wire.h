#pragma once

#include <chrono>
#include <deque>
#include <string>

namespace zenthra::sim {

/// The motors' side of the line: bytes wait here, in order, and leave at the baud rate.
class CWire {
public:
    explicit CWire(int baud) : m_baud(baud) {}

    void SetBaud(int baud) { m_baud = baud; }

    /// The bytes start to leave `delay` after those before them have gone.
    void Put(std::string bytes, std::chrono::milliseconds delay = {});

    /// Lets one millisecond pass.
    void Tick();

    /// The bytes whose time has come.
    std::string Take();

    void Clear();
    bool IsEmpty() const { return m_pieces.empty(); }

    /// Whether so little waits that a sample would not hold up an answer behind it.
    bool HasRoom() const;

private:
    struct Piece {
        std::string bytes;
        std::chrono::milliseconds delay;
    };

    double BytesPerTick() const;

    int m_baud;
    std::deque<Piece> m_pieces;
    std::size_t m_waiting = 0;
    double m_credit = 0; ///< Bytes that may leave now.
};

} // namespace zenthra::sim
