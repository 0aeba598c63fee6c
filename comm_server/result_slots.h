#pragma once

#include "interfaces/comm_port.h"

#include <array>
#include <atomic>

namespace zenthra {

/// The numbered values of a CommPort. Any thread may use it. Numbers without a slot, such as kScratchSlot,
/// all lead to one spare slot that no client can read.
class CResultSlots {
public:
    struct Slot {
        std::atomic<std::int32_t> result;
        std::atomic<double> timing;
        std::atomic<std::int32_t> scriptVariable;
    };

    static bool Has(std::int32_t index) { return index >= 0 && index < kResultSlots; }

    Slot& operator[](std::int32_t index) { return Has(index) ? m_slots[index] : m_spare; }

    void Clear()
    {
        for (Slot& slot : m_slots) {
            slot.result = 0;
            slot.timing = 0;
            slot.scriptVariable = 0;
        }
    }

private:
    std::array<Slot, kResultSlots> m_slots{};
    Slot m_spare{};
};

} // namespace zenthra
