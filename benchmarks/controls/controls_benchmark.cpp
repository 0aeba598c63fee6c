// What it costs to feed the chart and to redraw it.

#include "benchmarks/figure.h"
#include "interfaces/dig.h"
#include "platform/qt/control_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <array>
#include <cmath>
#include <malloc.h>

namespace zenthra {
namespace {

constexpr int kPoints = 32767;
constexpr int kRounds = 15;
constexpr QSize kChartSize(800, 500);

template <class Work>
double Seconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// The fastest round is the one that the rest of the machine disturbed least.
template <class Work>
double BestSeconds(Work work)
{
    double best = INFINITY;
    for (int round = 0; round < kRounds; ++round)
        best = std::min(best, Seconds(work));
    return best;
}

/// A slow wave with a ripple, as a motor's speed has.
double Signal(int line, int sample)
{
    return 800 * std::sin(sample / 2000.0 + line) + 20 * std::sin(sample * 1.7);
}

IDig& Prepare(CControlHost& host, DiagramMode mode, std::int16_t lines, std::int16_t screenLength)
{
    host.resize(kChartSize);
    auto& chart = host.Interface<IDig>();
    chart.put_m_nDiagramMode(mode);
    chart.put_m_nTotalLineNumber(lines);
    chart.put_m_nTotalPointNumber(kPoints);
    chart.put_m_nXEnd(screenLength);
    chart.put_m_nYStart(-1000);
    chart.put_m_nYEnd(1000);
    return chart;
}

double HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void MeasureFullStore()
{
    CControlHost host(CLSID_Dig);
    IDig& chart = Prepare(host, kScatterPlot, 2, 1000);
    const auto addStoreful = [&] {
        for (int i = 0; i < kPoints; ++i)
            chart.AddData(std::array{1.0 * i, 2.0});
    };
    double empty = INFINITY;
    double full = INFINITY;
    const double heapBefore = HeapBytes();
    for (int round = 0; round < kRounds; ++round) {
        chart.Clear();
        empty = std::min(empty, Seconds(addStoreful));
        full = std::min(full, Seconds(addStoreful));
    }
    const double heapAfter = HeapBytes();
    Report({"AddData to a full store, against an empty one", full / kPoints * 1e9, empty / kPoints * 1e9,
            "ns", Bound::AtMost, 1.5});
    Report(
        {"Heap after a million AddData, against before", heapAfter, heapBefore, "bytes", Bound::AtMost, 1});
}

void MeasureRateOnScreen()
{
    constexpr int kSamples = 100000;
    CControlHost host(CLSID_Dig);
    IDig& chart = Prepare(host, kTimePlot, 2, 10000);
    host.show();
    // At the target rate this is a hundred paintings a second.
    constexpr int kSamplesPerPainting = 1000;
    const double seconds = BestSeconds([&] {
        for (int i = 0; i < kSamples; ++i) {
            chart.AddData(std::array{Signal(0, i), Signal(1, i)});
            if (i % kSamplesPerPainting == 0)
                QApplication::processEvents();
        }
    });
    Report({"Two-line samples a second, on screen", kSamples / seconds, kSamples, "1/s", Bound::AtLeast, 1});
}

void MeasureRedraw()
{
    CControlHost host(CLSID_Dig);
    IDig& chart = Prepare(host, kTimePlot, kDigMaxLines, kPoints);
    chart.put_m_nXStart(-1); // So that the last sample does not start a new screen.
    std::array<QPolygon, kDigMaxLines> polylines;
    for (int i = 0; i < kPoints; ++i) {
        std::array<double, kDigMaxLines> values{};
        for (int line = 0; line < kDigMaxLines; ++line) {
            values[line] = Signal(line, i);
            polylines[line] << QPoint(50 + i * 710 / kPoints,
                                      460 - static_cast<int>((values[line] + 1000) * 0.21));
        }
        chart.AddData(values);
    }

    QImage image(kChartSize, QImage::Format_RGB32);
    const double redraw = BestSeconds([&] {
        chart.Refresh();
        host.render(&image);
    });
    const double plain = BestSeconds([&] {
        QPainter painter(&image);
        for (const QPolygon& polyline : polylines)
            painter.drawPolyline(polyline);
    });
    Report({"Redraw of 20 x 32767 samples, against drawPolyline", redraw * 1e3, plain * 1e3, "ms",
            Bound::AtMost, 1.0 / 3});
}

} // namespace
} // namespace zenthra

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    zenthra::MeasureFullStore();
    zenthra::MeasureRateOnScreen();
    zenthra::MeasureRedraw();
}
