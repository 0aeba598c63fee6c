#pragma once

#include "controls/chart/chart_state.h"
#include "controls/chart/plot_frame.h"

class QPainter;

namespace zenthra {

/// Draws what the chart's mode shows of some samples. Scatter squares are filled with the painter's brush.
void DrawSampleRun(QPainter& painter, const CPlotFrame& frame, const ChartState& state, const SampleRun& run);

} // namespace zenthra
