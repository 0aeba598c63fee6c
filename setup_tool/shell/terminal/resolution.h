#pragma once

// Parameter K37 holds a motor's resolution and its speed unit.

#include <array>
#include <cstdint>
#include <optional>

namespace zenthra {

/// K37 is the index of the speed unit times this, plus the resolution code.
inline constexpr int kResolutionCodes = 20;

/// 1000 pulses per revolution in units of 100 pps: what a motor that does not tell its K37 is taken to have.
inline constexpr std::int32_t kUsualK37 = 3;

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

/// The resolutions of the codes from 40 (100 pps) and from 60 (10 pps), in the order of the codes.
inline constexpr int kFurtherResolutions[] = {300, 400, 600, 800, 1200, 1500, 3000, 4000, 6000, 8000, 12000};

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

/// K37 with the resolution kResolutions[resolutionIndex] and the speed unit of `speedUnitIndex`. An index of
/// -1 keeps that part of `present`; nothing when there is no present value to keep it from.
constexpr std::optional<std::int32_t> ChosenK37(std::optional<std::int32_t> present, int resolutionIndex,
                                                int speedUnitIndex)
{
    if (!present && (resolutionIndex < 0 || speedUnitIndex < 0))
        return std::nullopt;
    const int code = resolutionIndex < 0 ? *present % kResolutionCodes : kResolutions[resolutionIndex].code;
    return (speedUnitIndex < 0 ? SpeedUnitIndex(*present) : speedUnitIndex) * kResolutionCodes + code;
}

} // namespace zenthra
