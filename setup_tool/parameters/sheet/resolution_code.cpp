#include "setup_tool/parameters/sheet/resolution_code.h"

#include <algorithm>
#include <iterator>

namespace zenthra {
namespace {

constexpr int kHundredPps = 0;
constexpr int kTenPps = 1;
constexpr int kOnePps = 2;

/// Codes of one speed unit, whose resolutions are options in a row.
struct CodeRun {
    std::int32_t first;
    std::int32_t last;
    int speedUnit;
    int firstResolution;
};

constexpr CodeRun kCodeRuns[] = {
    {0, 10, kHundredPps, 0}, {20, 30, kTenPps, 0},    {40, 50, kHundredPps, 11},
    {60, 70, kTenPps, 11},   {100, 100, kOnePps, 22},
};

/// 1 pps exists at a single resolution, and that resolution only with it.
constexpr CodeRun kFinest = kCodeRuns[4];
/// 1000 pulses: where a motor lands that leaves 1 pps.
constexpr int kUsualResolution = 3;

const CodeRun* RunOf(std::int32_t code)
{
    const auto* run = std::ranges::find_if(
        kCodeRuns, [code](const CodeRun& each) { return code >= each.first && code <= each.last; });
    return run == std::end(kCodeRuns) ? nullptr : run;
}

std::optional<std::int32_t> CodeOf(int speedUnit, int resolution)
{
    for (const CodeRun& run : kCodeRuns) {
        if (run.speedUnit == speedUnit && resolution >= run.firstResolution &&
            resolution - run.firstResolution <= run.last - run.first)
            return run.first + resolution - run.firstResolution;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> SpeedUnitOption(std::int32_t code)
{
    const CodeRun* run = RunOf(code);
    return run ? std::optional(run->speedUnit) : std::nullopt;
}

int ResolutionOption(std::int32_t code)
{
    const CodeRun* run = RunOf(code);
    return run ? run->firstResolution + code - run->first : code;
}

std::optional<int> SpeedUnitOf(std::int32_t code)
{
    constexpr int kPulsesPerSecond[] = {100, 10, 1};
    for (const CodeRun& run : kCodeRuns) {
        if (code == run.last || (code < run.last && run.speedUnit != kOnePps))
            return kPulsesPerSecond[run.speedUnit];
    }
    return std::nullopt;
}

std::int32_t WithSpeedUnit(std::int32_t code, int option)
{
    if (option == SpeedUnitOption(code).value_or(kHundredPps))
        return code;
    if (option == kOnePps)
        return kFinest.first;
    return CodeOf(option, code == kFinest.first ? kUsualResolution : ResolutionOption(code)).value_or(code);
}

std::int32_t WithResolution(std::int32_t code, int option)
{
    if (option == kFinest.firstResolution)
        return kFinest.first;
    return CodeOf(SpeedUnitOption(code) == kTenPps ? kTenPps : kHundredPps, option).value_or(code);
}

} // namespace zenthra
