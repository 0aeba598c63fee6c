/*
 * Turns a run of samples into lines or squares for the chart's mode. CAxis scales values to plot
 * coordinates and the frame maps those to points. For line plots, LineTo() and AddColumn() collect
 * segments in m_segments, with m_position as the end of the current run, and Stroke() draws them
 * with one line's pen and resets both for the next line.
 */
#include "controls/chart/curves.h"

#include "platform/qt/convert.h"

#include <QPainter>

#include <cmath>

namespace zenthra {
namespace {

constexpr int kWidestPen = 200;
constexpr int kSquareSide = 10;

/// From values to plot coordinates. An empty range gives infinities, which the frame puts on an edge.
class CAxis {
public:
    // The limits arrive as doubles, so the difference of two distant 32-bit limits cannot
    // overflow.
    CAxis(double start, double end, int pixels) : m_start(start), m_range(end - start), m_pixels(pixels) {}

    // On an axis from 0 to 10 over 200 pixels, 2.5 gives 50. Values outside the limits are not
    // clipped here.
    double operator()(double value) const { return (value - m_start) * m_pixels / m_range; }

private:
    double m_start;
    double m_range;
    double m_pixels;
};

class CCurves {
public:
    // Everything passed in is held by reference, so the object may not outlive the call that makes
    // it.
    CCurves(QPainter& painter, const CPlotFrame& frame, const ChartState& state, const SampleRun& run)
        : m_painter(painter), m_frame(frame), m_state(state), m_run(run),
          m_x(state.xStart, state.xEnd, frame.Width()), m_y(state.yStart, state.yEnd, frame.Height())
    {
    }

    void DrawOverTime()
    {
        // Columns depend on sample indices alone, so all lines share them.
        const std::vector<Column> columns = Columns();
        for (int line = 0; line < m_state.Lines(); ++line) {
            for (const Column& column : columns)
                AddColumn(column.x, m_run.lines[line].subspan(column.begin, column.count));
            Stroke(line);
        }
    }

    void DrawXY()
    {
        for (std::size_t i = 0; i < m_run.Count(); ++i)
            LineTo(XYPoint(i));
        Stroke(0);
    }

    void DrawMagnitudes()
    {
        for (int line = 1; line < m_state.Lines(); ++line) {
            for (std::size_t i = 0; i < m_run.Count(); ++i) {
                const double frequency = m_run.lines[0][i];
                const double magnitude = m_run.lines[line][i];
                // A magnitude of 0 or less has no logarithm, and lies on the edge; one that never came,
                // nowhere.
                LineTo(Arrived(frequency, magnitude)
                           ? std::optional(m_frame.MapPoint(m_x(std::log10(frequency)),
                                                            m_y(20 * std::log10(magnitude))))
                           : std::nullopt);
            }
            Stroke(line);
        }
    }

    void DrawSquares()
    {
        SelectPen(0);
        // The last sample is left out. A following run that starts one sample back, as the
        // window's does, draws it then, so no square is drawn twice.
        for (std::size_t i = 0; i + 1 < m_run.Count(); ++i) {
            const std::optional<QPoint> point = XYPoint(i);
            if (!point)
                continue;
            const QPoint corner = *point - QPoint(kSquareSide / 2, kSquareSide / 2);
            // A pen of width 1 adds a pixel to the rectangle's size, hence the side less one.
            m_painter.drawRect(corner.x(), corner.y(), kSquareSide - 1, kSquareSide - 1);
        }
    }

private:
    /// The samples of a time plot that share one column of pixels.
    struct Column {
        double x;
        std::size_t begin;
        std::size_t count;
    };

    std::vector<Column> Columns() const
    {
        // The number of samples across the plot; with none there are no columns and nothing to
        // divide by.
        const std::int64_t span = m_state.xScale == 0 ? 0 : m_state.ScreenLength() / m_state.xScale;
        if (span <= 0)
            return {};

        std::vector<Column> columns;
        const std::int64_t width = m_frame.Width();
        const std::int64_t end = m_run.first + static_cast<std::int64_t>(m_run.Count());
        for (std::int64_t index = m_run.first; index < end;) {
            const std::int64_t x = index * width / span;
            // The first index of the next column, rounded up. With a width of 100 and a span of
            // 250, column 0 ends before index (250 + 99) / 100 = 3, so it holds samples 0, 1 and
            // 2. From the last column on, all remaining samples are taken together.
            const std::int64_t next =
                x >= width - 1 ? end : std::min(end, ((x + 1) * span + width - 1) / width);
            columns.push_back({static_cast<double>(x), static_cast<std::size_t>(index - m_run.first),
                               static_cast<std::size_t>(next - index)});
            index = next;
        }
        return columns;
    }

    /// However many samples a column has, their segments cover no more than the way between its extremes.
    void AddColumn(double x, std::span<const double> values)
    {
        const auto at = [&](double value) {
            return Arrived(value) ? std::optional(m_frame.MapPoint(x, m_y(value))) : std::nullopt;
        };
        // This joins the column to the one before, so it must run before m_position is replaced
        // below. For 3, 9, 1, 4 the curve enters at 3, spans 1 to 9 and leaves from 4.
        LineTo(at(values.front()));
        if (values.size() == 1)
            return;

        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        for (const double value : values) {
            if (Arrived(value)) {
                lowest = std::min(lowest, value);
                highest = std::max(highest, value);
            }
        }
        // If no sample in the column came, lowest is still above highest and nothing is drawn.
        if (lowest <= highest) {
            m_segments << QLine(*at(lowest), *at(highest));
            m_runDrawn = true;
        }
        m_position = at(values.back());
    }

    /// A sample that did not come is not a number.
    static bool Arrived(double x, double y = 0) { return !std::isnan(x) && !std::isnan(y); }

    std::optional<QPoint> XYPoint(std::size_t i) const
    {
        const double x = m_run.lines[0][i];
        const double y = m_run.lines[1][i];
        return Arrived(x, y) ? std::optional(m_frame.MapPoint(m_x(x), m_y(y))) : std::nullopt;
    }

    /// Nothing is drawn to or from a sample that did not come.
    void LineTo(std::optional<QPoint> point)
    {
        if (!point)
            return EndRun();
        // The first point of a run leaves no mark yet. Repeated points add none either, so a run
        // that never moves is left to EndRun().
        if (!m_position)
            m_runDrawn = false;
        else if (*m_position != *point) {
            m_segments << QLine(*m_position, *point);
            m_runDrawn = true;
        }
        m_position = point;
    }

    void EndRun()
    {
        // A sample between two gaps still shows, as a dot.
        if (m_position && !m_runDrawn)
            m_segments << QLine(*m_position, *m_position);
        m_position.reset();
    }

    void Stroke(int line)
    {
        // Must come before drawing, as it may add a last dot to the segments.
        EndRun();
        SelectPen(line);
        m_painter.drawLines(m_segments);
        m_segments.clear();
    }

    void SelectPen(int line)
    {
        // The square cap gives a segment of no length the size of the pen, which the dots from
        // EndRun() need.
        m_painter.setPen(QPen(ToQColor(m_state.lineColors[line]),
                              std::clamp(m_state.penWidths[line], 1, kWidestPen), Qt::SolidLine,
                              Qt::SquareCap, Qt::MiterJoin));
    }

    QPainter& m_painter;
    const CPlotFrame& m_frame;
    const ChartState& m_state;
    const SampleRun& m_run;
    CAxis m_x;
    CAxis m_y;
    QList<QLine> m_segments;
    std::optional<QPoint> m_position;
    /// Whether the run that ends at m_position has left a mark.
    bool m_runDrawn = false;
};

} // namespace

void DrawSampleRun(QPainter& painter, const CPlotFrame& frame, const ChartState& state, const SampleRun& run)
{
    CCurves curves(painter, frame, state, run);
    switch (state.mode) {
    case kTimePlot: return curves.DrawOverTime();
    case kXYPlot: return curves.DrawXY();
    case kLogPlot: return curves.DrawMagnitudes();
    case kScatterPlot: return curves.DrawSquares();
    // A gauge has no curve; its bar belongs to the diagram.
    default: return;
    }
}

} // namespace zenthra
