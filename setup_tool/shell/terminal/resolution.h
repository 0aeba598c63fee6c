#pragma once

// Parameter K37 holds a motor's resolution and its speed unit. Both are known here by the numbers of their
// options in the motor browser: the speed unit by those of "S0" (100, 10 and 1 pps), the resolution by those
// of "R0". This is the one reading and writing of K37.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zenthra {

inline constexpr int kHundredPps = 0;
inline constexpr int kTenPps = 1;
inline constexpr int kOnePps = 2;

/// By speed-unit option.
inline constexpr std::array kPulsesPerSecond{100, 10, 1};

/// By resolution option; 0 for option 9, which is none.
inline constexpr std::array kPulsesPerRevolution{200,   400,  500,   1000, 2000, 2500,  5000, 10000,
                                                 25000, 0,    50000, 300,  400,  600,   800,  1200,
                                                 1500,  3000, 4000,  6000, 8000, 12000, 50000};

/// 1000 pulses per revolution in units of 100 pps: what a motor that does not tell its K37 is taken to have.
inline constexpr std::int32_t kUsualK37 = 3;

/// Codes of one speed unit, whose resolutions are options in a row.
struct K37Run {
    std::int32_t first;
    std::int32_t last;
    int speedUnit;
    int firstResolution;
};

inline constexpr K37Run kK37Runs[] = {
    {0, 10, kHundredPps, 0}, {20, 30, kTenPps, 0},    {40, 50, kHundredPps, 11},
    {60, 70, kTenPps, 11},   {100, 100, kOnePps, 22},
};

/// The two halves of K37, as option numbers.
struct K37Setting {
    int speedUnit = kHundredPps;
    int resolution = 0;

    constexpr int PulsesPerSecond() const { return kPulsesPerSecond[speedUnit]; }
    /// 0 for the resolution that is none.
    constexpr int PulsesPerRevolution() const { return kPulsesPerRevolution[resolution]; }

    friend constexpr bool operator==(const K37Setting&, const K37Setting&) = default;
};

/// Nothing for a code outside the runs. Codes 9 and 29 give the resolution that is none.
constexpr std::optional<K37Setting> DecodeK37(std::int32_t k37)
{
    for (const K37Run& run : kK37Runs) {
        if (k37 >= run.first && k37 <= run.last)
            return K37Setting{run.speedUnit, run.firstResolution + static_cast<int>(k37 - run.first)};
    }
    return std::nullopt;
}

/// Nothing when no code stands for the setting, also when its resolution is none.
constexpr std::optional<std::int32_t> EncodeK37(K37Setting setting)
{
    if (setting.resolution < 0 || setting.resolution >= static_cast<int>(kPulsesPerRevolution.size()) ||
        setting.PulsesPerRevolution() == 0)
        return std::nullopt;
    for (const K37Run& run : kK37Runs) {
        const int offset = setting.resolution - run.firstResolution;
        if (run.speedUnit == setting.speedUnit && offset >= 0 && offset <= run.last - run.first)
            return run.first + offset;
    }
    return std::nullopt;
}

/// 0 when the code stands for no resolution.
constexpr int PulsesPerRevolution(std::int32_t k37)
{
    const std::optional<K37Setting> setting = DecodeK37(k37);
    return setting ? setting->PulsesPerRevolution() : 0;
}

/// Every code that stands for a resolution and a speed unit, by increasing code.
std::vector<std::int32_t> AllK37Codes();

/// The code for `pulses` per revolution at a speed unit. Where two resolutions have as many pulses, the one
/// of `present` is kept. Nothing when no code stands for them.
std::optional<std::int32_t> K37For(int speedUnit, int pulses, std::optional<std::int32_t> present);

} // namespace zenthra
