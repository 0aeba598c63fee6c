#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

namespace zenthra {

/// A number cut toward zero and kept within limits. Not-a-number counts as the lower limit.
inline int Saturate(double value, int lowest, int highest)
{
    return value > lowest ? static_cast<int>(std::min<double>(value, highest)) : lowest;
}

/// The area of a chart in which its curves lie. Plot coordinates run right and up from its lower left corner.
class CPlotFrame {
public:
    static constexpr int kLeftMargin = 50;
    static constexpr int kMargin = 40;

    explicit CPlotFrame(QSize chart)
        : m_width(std::max(chart.width() - kLeftMargin - kMargin, 1)),
          m_height(std::max(chart.height() - 2 * kMargin, 1)), m_originY(chart.height() - kMargin)
    {
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// With the origin where it is.
    void Grow(int width, int height)
    {
        m_width += width;
        m_height += height;
    }

    /// Where a point lies in the chart. One that is outside the frame lands on the edge that it left by.
    QPoint MapPoint(double x, double y) const
    {
        return {kLeftMargin + Saturate(x, 0, m_width - 1), m_originY - Saturate(y, 0, m_height - 1)};
    }

private:
    int m_width;
    int m_height;
    int m_originY;
};

} // namespace zenthra
