#pragma once

#include "controls/chart/chart_painter.h"
#include "controls/common/control_base.h"

#include <QBasicTimer>
#include <QImage>

namespace zenthra {

/// The chart as a window. It keeps its picture in an image, to which each painting adds only the samples that
/// have come since the last, so that adding a sample draws nothing itself.
class CChartWindow : public CControlBase {
public:
    QSize sizeHint() const override { return {530, 385}; }
    QSize minimumSizeHint() const override { return {280, 200}; }

protected:
    CChartWindow();

    void AddSample(std::span<const double> values);
    void Redraw() override;

    ChartState m_state;
    CSampleStore m_store;
    CConnectionPoint<IDispatch> m_dispatchSinks;

private:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    void DrawWhole();
    /// Extends the curves in the image up to a write index.
    void DrawNewestSamples(std::int64_t end);
    void Fire_MouseDown(std::int32_t button, const QMouseEvent& event);

    QImage m_image;
    QSize m_imageSize;
    bool m_imageStale = true;
    bool m_paintRequested = false;
    /// The write index up to which the image has the samples.
    std::int64_t m_drawn = 0;
    CChartPainter::LegendStyle m_legendStyle = CChartPainter::LegendStyle::Still;

    /// A right click keeps the chart alive for a second, for the sake of a menu that it opens.
    std::shared_ptr<CControlBase> m_hold;
    QBasicTimer m_holdTimer;
};

} // namespace zenthra
