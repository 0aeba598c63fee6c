#include "tests/controls/control_testing.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum : DispId { kPointValue = 1, kMode, kXDivisions, kYDivisions, kLineColors, kLines, kPoints };
enum : DispId {
    kXStart = 8,
    kXEnd,
    kYStart,
    kYEnd,
    kFontBold = 21,
    kFontSize = 25,
    kWidth = 27,
    kScale,
    kLabel
};

/// The plot frame is (50, 40) to (360, 260), and a unit of either axis is one pixel.
class Chart : public testing::Test {
protected:
    Chart()
    {
        m_host.resize(400, 300);
        m_chart.put_m_nTotalLineNumber(1);
        m_chart.put_m_nXEnd(310);
        m_chart.put_m_nYEnd(220);
    }

    QImage Render() { return m_host.grab().toImage(); }

    /// Where a colour shows, the legend aside.
    QRect Trace(QRgb color) { return BoundsOf(Render().copy(0, 0, 320, 300), color); }

    void UsePairs(DiagramMode mode)
    {
        m_chart.put_m_nDiagramMode(mode);
        m_chart.put_m_nTotalLineNumber(2);
    }

    void Add(double first, double second = 0) { m_chart.AddData(std::array{first, second}); }

    void Show()
    {
        m_host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    }

    CRecordingSink m_sink;
    CControlHost m_host{CLSID_Dig};
    IDig& m_chart = m_host.Interface<IDig>();
};

TEST_F(Chart, PutsFollowTheirRules)
{
    const struct {
        DispId put;
        double value;
        DispId get;
        double expected;
    } steps[] = {
        {kXEnd, 5000, kPoints, 5000}, {kXStart, 6000, kXStart, 5000},
        {kXEnd, 5000, kXEnd, 5001},   {kYStart, 220, kYEnd, 221},
        {kYEnd, 220, kYEnd, 221},     {kXDivisions, 0, kXDivisions, 1},
        {kLines, -3, kLines, -3},     {kYDivisions, -1, kYDivisions, 1},
        {kWidth, -5, kWidth, 1},      {kScale, 0, kScale, 0.001},
        {kScale, 3, kScale, 3},       {kMode, kBarGauge, kScale, 3},
        {kScale, 3, kScale, 1},       {kMode, kLogPlot, kXEnd, 5001},
        {kXStart, 1, kXEnd, 2},       {kXDivisions, 4, kXEnd, 5},
        {kXEnd, 9, kXEnd, 5},         {kFontSize, 9.5, kFontSize, 9.5},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(IsOk(Put(m_chart, step.put, step.value)));
        EXPECT_EQ(Get<double>(m_chart, step.get), step.expected) << step.put << " = " << step.value;
    }

    Put(m_chart, kFontBold, std::string("true"));
    EXPECT_EQ(Get<std::string>(m_chart, kFontBold), "FALSE");
    Put(m_chart, kFontBold, true);
    Put(m_chart, kFontBold, 0);
    EXPECT_EQ(Get<FontDescription>(m_chart, DISPID_FONT).weight, FontDescription::kBold);

    Put(m_chart, kLabel, 19, std::string(98, 'a'));
    Put(m_chart, kLabel, 19, std::string(99, 'b'));
    EXPECT_TRUE(IsOk(Put(m_chart, kLabel, 20, std::string("c"))));
    EXPECT_EQ(Get<std::string>(m_chart, kLabel, 19), std::string(98, 'a'));
}

TEST_F(Chart, RefusesIndicesBeyondTheStore)
{
    const std::string index = "Line or Point index goes beyond the range (Max Line = 32, Max Point = 1000";
    const std::pair<Result, std::string> refusals[] = {
        {Put(m_chart, kLineColors, 20, 0), "LineNum goes beyond the range, Max = 20"},
        {Put(m_chart, kLines, 21), "Too many lines, Max is 20"},
        {Put(m_chart, kPointValue, 0, -1, 1.0), index},
        {m_chart.AddData_CR(-1, 0), index},
    };
    for (const auto& refusal : refusals) {
        EXPECT_EQ(refusal.first.code, kDispatchException);
        EXPECT_EQ(refusal.first.description, refusal.second);
        EXPECT_EQ(refusal.first.source, "Zavidoz.Dig.1");
    }
    EXPECT_TRUE(IsOk(Put(m_chart, kPointValue, 19, 32767, 10.0)));
    EXPECT_EQ(Get<double>(m_chart, kPointValue, 19, 32767), 10);
}

TEST_F(Chart, AValueThatDidNotArriveRepeatsTheNewest)
{
    UsePairs(kXYPlot);
    m_chart.put_m_Scale(2);
    m_chart.AddData_CR(2, 10);
    m_chart.AddData_CR(3, 20);
    m_chart.AddData_CR(0, 3);
    m_chart.AddData_CR(1, -77777777);
    EXPECT_EQ(Get<double>(m_chart, kPointValue, 0, 1), 1.5);
    EXPECT_EQ(Get<double>(m_chart, kPointValue, 1, 1), 10);
}

TEST_F(Chart, GridLinesDivideThePlotFrame)
{
    const auto rowsWithGrid = [&](int x) {
        const QImage image = Render();
        std::vector<int> rows;
        for (int y = 40; y <= 260; ++y) {
            if (image.pixel(x, y) == kBlack)
                rows.push_back(260 - y);
        }
        return rows;
    };
    m_chart.put_m_nVertTickLines(5);
    EXPECT_THAT(rowsWithGrid(100), ElementsAre(219, 175, 131, 87, 43, 0));

    // A decade is 103 pixels, and log10(2) of that is 31.
    m_chart.put_m_nDiagramMode(kLogPlot);
    m_chart.put_m_nHornTickLines(3);
    EXPECT_EQ(rowsWithGrid(50 + 103 + 31).size(), 220U);
    EXPECT_EQ(rowsWithGrid(50 + 103 + 32).size(), 6U);
}

TEST_F(Chart, ColorsAreBlueGreenRedOrThePalettes)
{
    m_chart.put_BackColor(0xFF0000);
    EXPECT_EQ(Render().pixel(5, 5), kBlue);
    m_chart.put_BackColor(kColorButtonFace);
    m_host.setPalette(QPalette(QColor(1, 2, 3)));
    EXPECT_EQ(Render().pixel(5, 5), qRgb(1, 2, 3));
}

TEST_F(Chart, TimePlotSpreadsSamplesByTheScale)
{
    m_chart.put_xScale(10);
    for (const double value : {20.9, 100.0, 50.0})
        Add(value);
    EXPECT_EQ(Trace(kRed), QRect(QPoint(50, 160), QPoint(70, 240)));
}

TEST_F(Chart, NoSpikeIsLostAmongManySamples)
{
    m_chart.put_m_nXEnd(31000);
    for (int i = 0; i < 20000; ++i)
        Add(i == 5037 ? 200 : i == 15061 ? 10 : 100);
    const QImage image = Render();
    EXPECT_EQ(image.pixel(50 + 50, 260 - 200), kRed);
    EXPECT_EQ(image.pixel(50 + 150, 260 - 10), kRed);
    EXPECT_EQ(image.pixel(50 + 51, 260 - 150), kWhite);
}

TEST_F(Chart, WhatLiesOutsideLandsOnTheEdgeThatItLeftBy)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, int> cases[] = {
        {65536 + 100, 41}, {-65536 + 100, 260}, {1e300, 41}, {infinity, 41}, {-infinity, 260}};
    for (const auto& test : cases) {
        m_chart.Clear();
        for (int i = 0; i < 5; ++i)
            Add(test.first);
        EXPECT_EQ(Trace(kRed), QRect(50, test.second, 5, 1)) << test.first;
    }
}

TEST_F(Chart, ASampleThatDidNotComeLeavesItsPlaceEmpty)
{
    const double none = std::nan("");
    for (const double value : {100.0, 100.0, none, 100.0, none, 100.0, 100.0})
        Add(value);
    const QImage image = Render();
    EXPECT_EQ(Trace(kRed), QRect(50, 160, 7, 1));
    EXPECT_EQ(image.pixel(52, 160), kWhite);
    EXPECT_EQ(image.pixel(53, 160), kRed) << "A sample between two gaps shows as a dot.";
    EXPECT_EQ(image.pixel(54, 160), kWhite);

    UsePairs(kXYPlot);
    m_chart.Clear();
    for (const auto& [x, y] : {std::pair{none, 100.0}, {100.0, 100.0}, {150.0, 100.0}})
        Add(x, y);
    EXPECT_EQ(Trace(kRed), QRect(QPoint(150, 160), QPoint(200, 160)));
}

TEST_F(Chart, ScatterMarksEveryPointButTheNewest)
{
    UsePairs(kScatterPlot);
    m_chart.put_m_nTotalPointNumber(3);
    for (const double place : {10, 50, 100, 150})
        Add(place, place);
    EXPECT_EQ(Trace(kRed), QRect(QPoint(95, 155), QPoint(154, 214)));
}

TEST_F(Chart, LogPlotShowsDecibelsOverDecades)
{
    UsePairs(kLogPlot);
    m_chart.put_m_nHornTickLines(5);
    Add(10, 10);
    Add(1000, 100);
    EXPECT_EQ(Trace(kGreen), QRect(QPoint(50 + 62, 220), QPoint(50 + 186, 240)));
    EXPECT_TRUE(Trace(kRed).isNull());
}

TEST_F(Chart, GaugeSplitsItsBarByTheScale)
{
    m_chart.put_m_nDiagramMode(kBarGauge);
    m_chart.put_m_Scale(0.25);
    m_chart.put_m_Width(10);
    EXPECT_EQ(Trace(kRed), QRect(30, 20, 88, 10));

    m_host.resize(100, 300);
    m_host.show();
    EXPECT_EQ(BoundsOf(Render(), kRed), QRect(30, 20, 10, 66));
    EXPECT_EQ(BoundsOf(Render(), kGreen), QRect(QPoint(30, 87), QPoint(39, 280)));
}

TEST_F(Chart, DrawingSampleBySampleGivesTheWholeDrawing)
{
    Show();
    for (const DiagramMode mode : {kTimePlot, kXYPlot, kLogPlot, kScatterPlot}) {
        UsePairs(mode);
        m_chart.Clear();
        m_chart.put_m_LineColors(1, 0x0000FF);
        for (int i = 0; i < 100; ++i) {
            if (i % 7 == 0)
                Render();
            Add(120 + 90 * std::sin(i / 9.0), 100 + 80 * std::cos(i / 5.0));
        }
        const QImage added = Render().copy(0, 0, 320, 300);
        EXPECT_FALSE(BoundsOf(added, kRed).isNull());
        m_chart.Refresh();
        EXPECT_TRUE(Render().copy(0, 0, 320, 300) == added) << mode;
    }
}

TEST_F(Chart, SamplesThatLeaveTheStoreBetweenPaintingsAreStillDrawn)
{
    Show();
    m_chart.put_m_nTotalPointNumber(4);
    m_chart.put_m_LineColors(1, 0x0000FF);
    for (const DiagramMode mode : {kTimePlot, kXYPlot}) {
        UsePairs(mode);
        m_chart.Refresh();
        m_chart.Clear();
        Render();
        for (int i = 0; i < 30; ++i)
            Add(i == 5 ? 200 : 100, i == 5 ? 200 : 100);
        EXPECT_EQ(Trace(kRed).top(), 60) << mode;
    }
}

TEST_F(Chart, LegendShowsTheLabelWithTheWholePartOfTheNewestSample)
{
    const auto legend = [&](const char* label, double value) {
        m_chart.put_m_LineLabel(0, label);
        m_chart.Clear();
        Add(value);
        return Render().copy(320, 20, 70, 80);
    };
    EXPECT_TRUE(legend("Speed", 12.9) == legend("Speed1", 2));
    EXPECT_FALSE(legend("Speed", 12.9) == legend("Speed", 13));

    // A diverging simulation leaves the int range, or leaves numbers altogether.
    EXPECT_TRUE(legend("Speed", -1.7e72) == legend("Speed-1.7e+7", 2));
    EXPECT_FALSE(legend("Speed", -1.7e72) == legend("Speed", std::numeric_limits<int>::min()));
    EXPECT_FALSE(legend("Speed", std::nan("")) == legend("Speed", 0));

    // No number until the first sample has come, nor for one that did not.
    const auto redrawn = [&](double value) {
        legend("1:", value);
        m_chart.Refresh();
        return Render().copy(320, 20, 70, 80);
    };
    m_chart.put_m_LineLabel(0, "1:");
    m_chart.Clear();
    const QImage empty = Render().copy(320, 20, 70, 80);
    EXPECT_TRUE(empty == redrawn(std::nan("")));
    EXPECT_FALSE(empty == redrawn(0));
}

TEST_F(Chart, OnlyAFilledChartRedrawsWhenCleared)
{
    m_host.Interface<IOleControl>().AdviseSinks().Advise(m_sink);
    m_chart.Clear();
    Add(1);
    EXPECT_THAT(m_sink.Take(), IsEmpty());
    m_chart.Clear();
    EXPECT_THAT(m_sink.Take(), ElementsAre("view"));
}

TEST_F(Chart, ReportsMousePressesAndHoldsItselfAfterARightClick)
{
    auto host = std::make_unique<CControlHost>(CLSID_Dig);
    const std::weak_ptr<IDispatch> chart = host->Control();
    host->Interface<IDig>().DispatchSinks().Advise(m_sink);
    QTest::mouseClick(host.get(), Qt::LeftButton, Qt::ShiftModifier, {7, 9});
    QTest::mouseClick(host.get(), Qt::RightButton, {}, {1, 2});
    QTest::mouseClick(host.get(), Qt::RightButton, {}, {3, 4});
    EXPECT_THAT(m_sink.Take(), ElementsAre("event 1 1 5 7 9", "event 1 2 2 1 2", "event 1 2 2 3 4"));

    host.reset();
    EXPECT_FALSE(chart.expired());
    EXPECT_TRUE(Eventually([&] { return chart.expired(); }));
}

} // namespace
} // namespace zenthra
