#include "setup_tool/shell/calculators/speed_table.h"

#include "common/text/text.h"
#include "setup_tool/shell/terminal/resolution.h"

#include <cmath>

namespace zenthra {

std::vector<SpeedRow> SpeedTable(double rpm)
{
    constexpr double kSecondsPerMinute = 60;
    const std::vector<Resolution> finestFirst(kResolutions.rbegin(), kResolutions.rend());
    std::vector<SpeedRow> rows;
    for (const Resolution& entry : finestFirst) {
        const int resolution = entry.pulsesPerRevolution;
        for (const int unit : {100, 10}) {
            const double exact = resolution * rpm / kSecondsPerMinute / unit;
            const std::int32_t value = TruncateToInt(exact > 0 ? std::round(exact) : exact);
            if (value <= INT16_MAX)
                rows.push_back({value, unit, resolution, kSecondsPerMinute * unit * value / resolution});
        }
    }
    return rows;
}

} // namespace zenthra
