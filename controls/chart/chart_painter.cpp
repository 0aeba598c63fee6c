/*
 * Paints a chart on any paint device: background, grid, tick numbers, labels, title, legend and
 * gauge bar, with the curves passed on to DrawSampleRun(). DrawDiagram() has to come first,
 * because it fills the whole area. Texts are measured with the painter's current font, so
 * SelectFont() precedes every measurement. The state is held by reference and must outlive the
 * painter.
 */
#include "controls/chart/chart_painter.h"

#include "controls/chart/curves.h"
#include "controls/common/drawing.h"
#include "platform/qt/convert.h"

#include <cmath>
#include <set>

namespace zenthra {
namespace {

constexpr int kTickFontPixels = 10;
constexpr int kLabelFontPixels = 11;
constexpr int kTitleFontPixels = 13;
constexpr int kHalfTickHeight = 5;
constexpr int kTickGap = 4;
/// How far a tick number may move along its axis to clear the one before it.
constexpr int kTickPlay = 8;
constexpr int kTextMargin = 4;
constexpr int kLongestText = 99;

constexpr int kLegendWidth = 70;
constexpr int kLegendHeight = 80;
constexpr int kLegendTop = 20;
constexpr int kLegendRightMargin = 10;
constexpr int kLegendIndent = 5;

struct Tick {
    /// Along its axis.
    int start;
    QString text;
};

/// All the tick numbers of an axis or, where they would collide, every second, every third and so on.
std::vector<Tick> LegibleTicks(int divisions, const std::function<Tick(int)>& tickAt,
                               const QFontMetrics& metrics)
{
    // A stride that leads to a collision is dropped whole and the next one tried. With 10
    // divisions, stride 3 shows ticks 0, 3, 6 and 9, so the last tick may be missing. With no
    // divisions tickAt is never called, which spares the callers a division by zero.
    for (int stride = 1; stride <= divisions; ++stride) {
        std::vector<Tick> ticks;
        int i = 0;
        for (int free = 0; i <= divisions; i += stride) {
            const Tick tick = tickAt(i);
            // If the text before leaves the axis free from 27, a tick at 20 moves to 27; if free
            // from 29, it is more than 8 short and the stride fails.
            if (tick.start + kTickPlay < free)
                break;
            ticks.push_back({std::max(tick.start, free), tick.text});
            free = ticks.back().start + metrics.horizontalAdvance(tick.text) + kTickGap;
        }
        if (i > divisions)
            return ticks;
    }
    return {};
}

std::int64_t TickValue(std::int64_t start, std::int64_t end, int tick, int divisions)
{
    // The 64-bit product cannot overflow for 32-bit limits. Division drops the fraction: 0 to 10
    // in 4 divisions gives 0, 2, 5, 7 and 10, and the last tick is exactly the end.
    return (end - start) * tick / divisions + start;
}

QString DecadeText(std::int64_t exponent)
{
    constexpr std::int64_t kLongestInFull = 9;
    // An exponent of 9 is still written as a 1 with nine zeros, while 10 becomes 1e10.
    if (exponent > kLongestInFull)
        return QString("1e%1").arg(exponent);
    return '1' + QString(std::max<std::int64_t>(exponent, 0), '0');
}

QString LegendText(const std::string& label, double value)
{
    // A line shows no number until its first sample, nor for one that did not come.
    if (std::isnan(value))
        return ToQString(label).left(kLongestText);
    // A whole number would misstate a sample beyond its range, as that of a diverging simulation is, so such
    // a sample is shown as it is.
    constexpr double kLargest = std::numeric_limits<int>::max();
    // The cast drops the fraction, so anything strictly between -2147483649 and 2147483648 still
    // fits an int. Infinities fail the test and are shown as text.
    const bool whole = value > -kLargest - 2 && value < kLargest + 1;
    const QString number = whole ? QString::number(static_cast<int>(value)) : QString::number(value, 'g', 3);
    return (ToQString(label) + number).left(kLongestText);
}

} // namespace

CChartPainter::CChartPainter(QPaintDevice& device, QSize size, const ChartState& state,
                             const QPalette& palette)
    : m_painter(&device), m_size(size), m_state(state), m_frame(size),
      m_back(state.backColor ? TranslateColor(*state.backColor, palette) : Qt::white), m_gridPen(Qt::black)
{
    if (state.gridColor) {
        m_gridPen = QPen(TranslateColor(*state.gridColor, palette), 1, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths count in pen widths, so this pen of width 1 draws three units and skips
        // three.
        m_gridPen.setDashPattern({3, 3});
    }
}

void CChartPainter::DrawDiagram()
{
    DrawBox({{}, m_size}, m_back);
    // A gauge has its own grid and ticks along one axis only, and neither title nor axis labels.
    if (m_state.mode == kBarGauge)
        return DrawGauge();

    DrawHorizontalGrid(m_frame);
    DrawVerticalGrid(m_frame);
    DrawTitle();
    DrawYTicks(45);
    DrawXTicks(m_size.height() - 30);
    DrawAxisLabels();
}

void CChartPainter::DrawCurves(const SampleRun& samples)
{
    m_painter.save();
    AlignLinesToPixels(m_painter);
    // Scatter squares take this brush, so they are filled with the background colour.
    m_painter.setBrush(m_back);
    DrawSampleRun(m_painter, m_frame, m_state, samples);
    m_painter.restore();
}

void CChartPainter::DrawLegend(const CSampleStore& store, LegendStyle style)
{
    if (!m_state.HasLegend())
        return;
    const bool running = style == LegendStyle::Running;
    const int fontPixels = running ? kTickFontPixels : kLabelFontPixels;
    const int pitch = fontPixels + 1;
    // The font must be chosen before the loop below, as TextWidth() measures with it.
    SelectFont(fontPixels);

    // The box grows, to the left and downward, when the texts need it.
    QStringList texts;
    // In the still style the pitch is 12, so six lines need 76 and fit the usual 80, while seven
    // need 88 and make the box taller.
    QSize size(kLegendWidth, std::max(kLegendHeight, m_state.Lines() * pitch + kTextMargin));
    for (int line = 0; line < m_state.Lines(); ++line) {
        texts << LegendText(m_state.lineLabels[line], store.Newest(line));
        size.setWidth(std::max(size.width(), kLegendIndent + TextWidth(texts.back()) + 2));
    }
    const QRect box({m_size.width() - kLegendRightMargin - size.width(), kLegendTop}, size);
    DrawBox(box, running ? Qt::white : m_back);
    for (int line = 0; line < texts.size(); ++line) {
        DrawText(box.topLeft() + QPoint(kLegendIndent, 11 + line * pitch), texts[line], Direction::Across,
                 ToQColor(m_state.lineColors[line]));
    }
}

void CChartPainter::DrawHorizontalGrid(const CPlotFrame& frame)
{
    // More divisions than pixels would only draw the same lines again.
    const int divisions = std::min<int>(m_state.yDivisions, frame.Height());
    QList<QLine> lines;
    // The test of divisions comes first in the condition, so zero or negative divisions give no
    // lines and no division by zero. A height of 300 in 3 divisions gives -1, 99, 199 and 299.
    for (int i = 0; divisions > 0 && i <= divisions; ++i) {
        const int y = frame.Height() * i / divisions - 1;
        lines << QLine(frame.MapPoint(0, y), frame.MapPoint(frame.Width(), y));
    }
    DrawGridLines(lines);
}

void CChartPainter::DrawVerticalGrid(const CPlotFrame& frame)
{
    const int divisions = std::min<int>(m_state.xDivisions, frame.Width());
    // A set, because neighbouring lines of a logarithmic grid can fall on the same column.
    std::set<int> columns;
    for (int i = 0; divisions > 0 && i <= divisions; ++i) {
        const int x = frame.Width() * i / divisions;
        columns.insert(x);
        // Within a decade the lines for 2 to 9 stand at their logarithms: in one 100 pixels wide,
        // that for 2 is about 30 pixels in. Those after the last division would pass the right
        // edge, so they are held at the width, where the set merges them.
        for (int step = 2; m_state.mode == kLogPlot && step <= 9; ++step)
            columns.insert(Saturate(x + std::log10(step) * frame.Width() / divisions, 0, frame.Width()));
    }
    QList<QLine> lines;
    for (const int x : columns)
        lines << QLine(frame.MapPoint(x, 0), frame.MapPoint(x, frame.Height()));
    DrawGridLines(lines);
}

void CChartPainter::DrawGridLines(const QList<QLine>& lines)
{
    m_painter.save();
    AlignLinesToPixels(m_painter);
    m_painter.setPen(m_gridPen);
    for (const QLine& line : lines)
        m_painter.drawLine(line);
    m_painter.restore();
}

void CChartPainter::DrawBox(const QRect& box, const QColor& fill)
{
    m_painter.fillRect(box, fill);
    // Opposite edges are drawn in the same direction, so that their dashes line up.
    DrawGridLines({{box.topLeft(), box.topRight()},
                   {box.topRight(), box.bottomRight()},
                   {box.bottomLeft(), box.bottomRight()},
                   {box.topLeft(), box.bottomLeft()}});
}

void CChartPainter::DrawGauge()
{
    const bool vertical = m_size.height() > m_size.width();
    // Only this copy grows. The tick numbers are still placed by m_frame.
    CPlotFrame grid = m_frame;
    if (vertical) {
        grid.Grow(CPlotFrame::kMargin, 0);
        DrawHorizontalGrid(grid);
        DrawYTicks(25);
    } else {
        grid.Grow(0, CPlotFrame::kMargin);
        DrawVerticalGrid(grid);
        DrawXTicks(m_size.height() - 10);
    }

    // The first colour's share runs from the top or the left; one pixel parts it from the rest.
    const QPoint corner(30, 20);
    const int length = vertical ? m_size.height() - 40 : m_size.width() - 50;
    // The upper bound is kept from going below 0 when the chart is smaller than its margins. If
    // length is 400 and the product 100, share is 101: the first bar covers pixels 0 to 100, pixel
    // 101 stays free and the second starts at 102.
    const int share = Saturate(length * m_state.scale, 0, std::max(length, 0)) + 1;
    // A thicker bar would leave the picture anyway, and the bound keeps a huge width from
    // overflowing the rectangle's coordinates.
    const int thickness = std::min(m_state.width, m_size.width() + m_size.height());
    const auto fill = [&](int from, int to, OleColor color) {
        // When one colour takes the whole length, the other's range is empty or reversed and is
        // skipped here.
        if (to <= from || thickness <= 0)
            return;
        const QRect bar =
            vertical ? QRect(0, from, thickness, to - from) : QRect(from, 0, to - from, thickness);
        m_painter.fillRect(bar.translated(corner), ToQColor(color));
    };
    fill(0, share, m_state.lineColors[0]);
    fill(share + 1, vertical ? length + 1 : length, m_state.lineColors[1]);
}

void CChartPainter::DrawYTicks(int baseline)
{
    SelectFont(kTickFontPixels);
    const int divisions = m_state.yDivisions;
    const auto tick = [&](int i) -> Tick {
        return {i == 0 ? 20 : m_frame.Height() * i / divisions + kHalfTickHeight,
                QString::number(TickValue(m_state.yStart, m_state.yEnd, i, divisions))};
    };
    // Starts count upward from the bottom while device coordinates count downward, hence the
    // subtraction.
    for (const Tick& shown : LegibleTicks(divisions, tick, m_painter.fontMetrics()))
        DrawText({baseline, m_size.height() - 20 - shown.start}, shown.text, Direction::Upward);
}

void CChartPainter::DrawXTicks(int baseline)
{
    SelectFont(kTickFontPixels);
    const int divisions = m_state.xDivisions;
    const bool decades = m_state.mode == kLogPlot;
    const auto tick = [&](int i) -> Tick {
        const std::int64_t value = TickValue(m_state.xStart, m_state.xEnd, i, divisions);
        return {i == 0 ? 0 : m_frame.Width() * i / divisions + kHalfTickHeight + (decades ? 5 : 0),
                decades ? DecadeText(value) : QString::number(value)};
    };
    for (const Tick& shown : LegibleTicks(divisions, tick, m_painter.fontMetrics()))
        DrawText({35 + shown.start, baseline}, shown.text, Direction::Across);
}

void CChartPainter::DrawAxisLabels()
{
    SelectFont(kLabelFontPixels);
    const QString yLabel = Fitted(m_state.yLabel, m_size.height() - 2 * kTextMargin);
    // This is the distance from the lower end of the axis to the start of the text, which runs
    // upward: a frame height of 300 and a label of 60 give 120.
    const int y = m_frame.Height() / 2 - TextWidth(yLabel) / 2;
    DrawText({25, m_size.height() - CPlotFrame::kMargin - y}, yLabel, Direction::Upward);

    const QString xLabel = Fitted(m_state.xLabel, m_size.width() - 4 * kTextMargin);
    const int x = m_frame.Width() / 2 - TextWidth(xLabel) / 2;
    DrawText({CPlotFrame::kLeftMargin + x, m_size.height() - 15}, xLabel, Direction::Across);
}

void CChartPainter::DrawTitle()
{
    // It is centred, but gives way to the legend.
    SelectFont(kTitleFontPixels);
    const int end =
        m_size.width() - kTextMargin - (m_state.HasLegend() ? kLegendWidth + kLegendRightMargin : 0);
    const QString title = Fitted(m_state.title, end - kTextMargin);
    // At a width of 530 with a legend, end is 446. A title of 400 would be centred from 70 but
    // starts at 46, so that it stops at 446; one of 100 keeps its centred place at 220.
    const int centred = (m_size.width() - 60) / 2 - TextWidth(title) / 2 + 35;
    DrawText({std::min(centred, end - TextWidth(title)), 36}, title, Direction::Across);
}

void CChartPainter::SelectFont(int pixels)
{
    QFont font(ToQString(m_state.face));
    // A size in pixels, unlike one in points, stays in proportion to the fixed pixel offsets used
    // throughout the layout.
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    m_painter.setFont(font);
}

int CChartPainter::TextWidth(const QString& text) const
{
    return m_painter.fontMetrics().horizontalAdvance(text);
}

QString CChartPainter::Fitted(const std::string& text, int room) const
{
    // The text is cut before it is measured, so a very long property costs no more than 99
    // characters of layout.
    return m_painter.fontMetrics().elidedText(ToQString(text).left(kLongestText), Qt::ElideRight, room);
}

void CChartPainter::DrawText(QPoint baseline, const QString& text, Direction direction, const QColor& color)
{
    m_painter.save();
    m_painter.setPen(color);
    // Moving the origin to the baseline first makes the text turn about its own starting point.
    m_painter.translate(baseline);
    if (direction == Direction::Upward)
        m_painter.rotate(-90);
    m_painter.drawText(0, 0, text);
    m_painter.restore();
}

} // namespace zenthra
