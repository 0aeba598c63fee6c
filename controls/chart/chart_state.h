#pragma once

#include "controls/chart/sample_store.h"

#include <optional>
#include <string>

namespace zenthra {

/// All the properties that a drawing of the chart depends on.
struct ChartState : StoreRules {
    std::int32_t yStart = 0;
    std::int32_t yEnd = 1;
    std::int16_t xDivisions = 1;
    std::int16_t yDivisions = 1;
    std::int32_t xScale = 1;

    std::int32_t width = 1;
    /// A pen takes `width` when that or the line's colour is put, but not from a stream.
    std::vector<std::int32_t> penWidths = std::vector<std::int32_t>(kDigMaxLines, 1);
    std::array<OleColor, kDigMaxLines> lineColors = {
        0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x007FFF, 0x00FF7F, 0xFF007F, 0x7FFFFF,
        0xFF7FFF, 0xFFFF7F, 0x7F7F7F, 0x00007F, 0x007F00, 0x7F0000, 0x007F7F, 0x7F007F, 0x7F7F00, 0xFFFFFF};
    /// Until they are set the background is white, and the grid solid black.
    std::optional<OleColor> backColor;
    std::optional<OleColor> gridColor;

    std::string face = "Arial";
    std::string title = " ";
    std::string xLabel = " ";
    std::string yLabel = " ";
    std::array<std::string, kDigMaxLines> lineLabels;

    bool HasLegend() const { return mode == kTimePlot || mode == kXYPlot || mode == kScatterPlot; }
};

} // namespace zenthra
