#pragma once

#include "simulator/motor/firmware.h"

#include <string>

namespace zenthra::sim {

/// Writes out what one motor holds. Each text ends with a line end, or is empty when there is no such thing.
class CListings {
public:
    CListings(const Firmware& firmware, const MotorMemory& memory, int motor);

    std::string Announcement() const;
    std::string Identification() const;
    std::string Table(char letter, int first = 1) const;
    std::string SingleValues() const;
    std::string Gains() const;
    std::string Bank(int bank) const;
    std::string Ladder(int ladder) const;

    // The third generation's dumps.
    std::string AllTables() const;
    std::string AllPrograms() const;

private:
    std::string Entries(char letter, int first, int last, int perLine) const;
    std::string Programs(char letter, const std::map<int, std::string>& programs) const;
    std::string Addressed(const std::string& word) const;

    const Firmware& m_firmware;
    const MotorMemory& m_memory;
    int m_motor;
};

} // namespace zenthra::sim
