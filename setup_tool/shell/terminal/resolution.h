#pragma once

// Parameter K37 holds a motor's resolution and its speed unit.

#include <array>
#include <cstdint>

namespace zenthra {

/// K37 is the index of the speed unit times this, plus the resolution code.
inline constexpr int kResolutionCodes = 20;

struct Resolution {
    int code;
    int pulsesPerRevolution;
};

inline constexpr std::array<Resolution, 10> kResolutions{{{0, 200},
                                                          {1, 400},
                                                          {2, 500},
                                                          {3, 1000},
                                                          {4, 2000},
                                                          {5, 2500},
                                                          {6, 5000},
                                                          {7, 10000},
                                                          {8, 25000},
                                                          {10, 50000}}};

/// The index into kResolutions of a K37 value; -1 when its code stands for no resolution.
constexpr int ResolutionIndex(std::int32_t k37)
{
    for (int index = 0; index < static_cast<int>(kResolutions.size()); ++index) {
        if (kResolutions[index].code == k37 % kResolutionCodes)
            return index;
    }
    return -1;
}

/// 0 when the code stands for no resolution.
constexpr int PulsesPerRevolution(std::int32_t k37)
{
    const int index = ResolutionIndex(k37);
    return index < 0 ? 0 : kResolutions[index].pulsesPerRevolution;
}

/// 0 for units of 100 pulses per second, 1 for units of 10.
constexpr int SpeedUnitIndex(std::int32_t k37)
{
    return k37 / kResolutionCodes;
}

} // namespace zenthra
