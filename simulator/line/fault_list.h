#pragma once

#include "simulator/fault.h"

#include <vector>

namespace zenthra::sim {

/// The faults that lie in wait, and those that have begun.
class CFaultList {
public:
    void Add(const Fault& fault) { m_entries.push_back({fault}); }
    void Clear() { m_entries.clear(); }

    /// Counts a line against every fault. Gives the first that strikes it.
    std::optional<Fault> Strike(const std::string& line);

    /// Whether the motors have gone silent for good.
    bool HasSilenced() const;

private:
    struct Entry {
        Fault fault;
        int matches = 0;

        bool HasBegun() const { return matches > fault.skip; }
    };

    std::vector<Entry> m_entries;
};

} // namespace zenthra::sim
