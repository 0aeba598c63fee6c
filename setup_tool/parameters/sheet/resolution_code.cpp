/*
 * Splits the K37 code into a speed unit and a resolution, and puts it together again after a
 * choice in either. The old code is decoded, one setting replaced and the pair encoded; a pair
 * that has no code leaves the old one.
 */
#include "setup_tool/parameters/sheet/resolution_code.h"

#include "setup_tool/shell/terminal/resolution.h"

namespace zenthra {
namespace {

/// 1 pps exists at a single resolution, and that resolution only with it.
constexpr K37Setting kFinest{kOnePps, 22};
/// 1000 pulses: where a motor lands that leaves 1 pps.
constexpr int kUsualResolution = 3;

} // namespace

std::optional<int> SpeedUnitOption(std::int32_t code)
{
    const std::optional<K37Setting> setting = DecodeK37(code);
    return setting ? std::optional(setting->speedUnit) : std::nullopt;
}

int ResolutionOption(std::int32_t code)
{
    const std::optional<K37Setting> setting = DecodeK37(code);
    return setting ? setting->resolution : code;
}

std::optional<int> SpeedUnitOf(std::int32_t code)
{
    for (const K37Run& run : kK37Runs) {
        // The first match wins, so the runs must ascend. A 1 pps run matches only its last code; a
        // lower one goes on to the next run.
        if (code == run.last || (code < run.last && run.speedUnit != kOnePps))
            return kPulsesPerSecond[run.speedUnit];
    }
    return std::nullopt;
}

std::int32_t WithSpeedUnit(std::int32_t code, int option)
{
    if (option == SpeedUnitOption(code).value_or(kHundredPps))
        return code;
    if (option == kFinest.speedUnit)
        return *EncodeK37(kFinest);
    const int resolution = DecodeK37(code) == kFinest ? kUsualResolution : ResolutionOption(code);
    return EncodeK37({option, resolution}).value_or(code);
}

std::int32_t WithResolution(std::int32_t code, int option)
{
    if (option == kFinest.resolution)
        return *EncodeK37(kFinest);
    // Any unit but 10 pps becomes 100 pps, since 1 pps goes only with kFinest.
    const int speedUnit = SpeedUnitOption(code) == kTenPps ? kTenPps : kHundredPps;
    return EncodeK37({speedUnit, option}).value_or(code);
}

} // namespace zenthra
