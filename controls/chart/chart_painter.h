#pragma once

#include "controls/chart/chart_state.h"
#include "controls/chart/plot_frame.h"

#include <QPainter>
#include <QPalette>

namespace zenthra {

/// One drawing of a chart. It does the part that changes with the properties; DrawCurves() does the samples.
class CChartPainter {
public:
    /// While samples arrive the legend is smaller, and stands on white.
    enum class LegendStyle { Still, Running };

    CChartPainter(QPaintDevice& device, QSize size, const ChartState& state, const QPalette& palette);

    /// Background, grid, tick numbers, labels and title, and the bar of a gauge.
    void DrawDiagram();
    void DrawCurves(const SampleRun& samples);
    void DrawLegend(const CSampleStore& store, LegendStyle style);

private:
    enum class Direction { Across, Upward };

    void DrawHorizontalGrid(const CPlotFrame& frame);
    void DrawVerticalGrid(const CPlotFrame& frame);
    void DrawGridLines(const QList<QLine>& lines);
    void DrawBox(const QRect& box, const QColor& fill);
    void DrawGauge();

    void DrawYTicks(int baseline);
    void DrawXTicks(int baseline);
    void DrawAxisLabels();
    void DrawTitle();
    void SelectFont(int pixels);
    int TextWidth(const QString& text) const;
    QString Fitted(const std::string& text, int room) const;
    void DrawText(QPoint baseline, const QString& text, Direction direction, const QColor& color = Qt::black);

    QPainter m_painter;
    QSize m_size;
    const ChartState& m_state;
    CPlotFrame m_frame;
    QColor m_back;
    QPen m_gridPen;
};

} // namespace zenthra
