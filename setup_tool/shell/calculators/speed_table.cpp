/*
 * Computes, for each resolution and two speed units, the whole parameter value nearest to a speed,
 * and the speed it really gives.
 */
#include "setup_tool/shell/calculators/speed_table.h"

#include "common/text/text.h"
#include "setup_tool/shell/terminal/resolution.h"

#include <cmath>

namespace zenthra {

std::vector<SpeedRow> SpeedTable(double rpm)
{
    constexpr double kSecondsPerMinute = 60;
    // The resolutions of the first codes, which every motor has.
    constexpr int kFirstResolutions = 11;
    std::vector<SpeedRow> rows;
    for (int option = kFirstResolutions - 1; option >= 0; --option) {
        const int resolution = kPulsesPerRevolution[option];
        if (resolution == 0)
            continue;
        for (const int unit : {kPulsesPerSecond[kHundredPps], kPulsesPerSecond[kTenPps]}) {
            // For 3500 rpm at 1000 ppr in units of 100 pps this is 583.33, so the value is 583,
            // which gives 3498 rpm.
            const double exact = resolution * rpm / kSecondsPerMinute / unit;
            const std::int32_t value = TruncateToInt(exact > 0 ? std::round(exact) : exact);
            if (value <= INT16_MAX)
                rows.push_back({value, unit, resolution, kSecondsPerMinute * unit * value / resolution});
        }
    }
    return rows;
}

} // namespace zenthra
