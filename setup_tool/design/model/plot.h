#pragma once

// What a chart is to show, as plain data.

#include "setup_tool/resources/string_table.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zenthra {

/// The numbers are the chart control's. In the last two the first line holds the x values.
enum class PlotMode : std::int16_t { Time = 0, Logarithmic = 3, Markers = 4 };

struct PlotAxis {
    int start;
    int end;
    int divisions;
    Translatable label;
};

struct PlotLayout {
    PlotMode mode;
    int lines;
    Translatable title;
    PlotAxis x;
    PlotAxis y;
};

/// One value for each line of the layout.
using PlotSample = std::array<double, 5>;
using PlotSamples = std::vector<PlotSample>;

struct Plot {
    PlotLayout layout;
    PlotSamples samples;
};

inline constexpr PlotAxis kTimeAxis{0, 280, 5, OMBRIX_TEXT("design", "Time(msec)")};
inline constexpr Translatable kPlainYLabel = OMBRIX_TEXT("design", "Y");
inline constexpr Translatable kPulseLabel = OMBRIX_TEXT("design", "pulse (@50,000ppr)");

} // namespace zenthra
