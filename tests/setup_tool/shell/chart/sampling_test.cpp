/*
 * Tests how the chart samples motors, by polling each with queries or by having the motors stream.
 * The first tests check the sampling plan alone; the rest drive the view and compare the lines
 * sent, the chart's points, the timer interval and the number of queued background queries.
 * Choosing a data type already starts the drawing, so the sampling time is typed before it. A
 * timer interval of 10 and an empty queue are the state of rest to which stopping or leaving must
 * return.
 */
#include "interfaces/motor_event.h"
#include "platform/files.h"
#include "setup_tool/shell/chart/sampling_plan.h"
#include "tests/setup_tool/shell/chart/chart_fixture.h"

namespace zenthra {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

class MotionChart : public CChartFixture {
protected:
    /// Motor n stands at 100 n.
    void StartWithMotors(const sim::RigSetup& setup)
    {
        StartChart(setup);
        for (int motor = 1; motor <= setup.motors; ++motor)
            Rig().SetPosition(100 * motor, motor);
    }

    /// What the motors hear of a Draw from rest.
    WireLines LinesOfDraw()
    {
        // Choosing the types may have set the drawing going, so it is stopped and its lines are
        // dropped first. FirstPoint then waits until each charted line has had its turn before the
        // lines are taken.
        Click("stopDraw");
        TakeLines();
        Click("draw");
        FirstPoint();
        return TakeLines();
    }

    /// Polls motor 1 every 30 ms, and pulls its USB adapter out for a while after the first point.
    void PollAndUnplug()
    {
        StartWithMotors({.motors = 1});
        Type("sampling", "30");
        Choose("xType", "1:RealPos");
        FirstPoint();
        Rig().Unplug();
        PumpFor(std::chrono::milliseconds(500));
    }

    CCommManager& Server() { return *Link().m_pComm; }
};

// The tick is half the sampling time in whole milliseconds: 20 gives 10, and 7 gives 3. 1 would
// give 0 and is refused, and 65534 gives 32767, the most that an int16_t holds. Blanks around the
// number are accepted, but a unit after it is not.
TEST(SamplingPlan, TakesItsTickFromASoundSamplingTimeOnly)
{
    const std::pair<const char*, std::optional<std::int16_t>> cases[] = {
        {"20", 10}, {" 7 ", 3}, {"2", 1},     {"65534", 32767}, {"1", {}},     {"-20", {}},
        {"", {}},   {"F", {}},  {"20ms", {}}, {"nan", {}},      {"70000", {}},
    };
    for (const auto& [text, tick] : cases)
        EXPECT_EQ(SamplingPlan{.samplingTime = text}.PollingTick(), tick) << text;
}

TEST(SamplingPlan, KnowsTheLinesOfEveryDataType)
{
    // The index is the motor, and entry 0 belongs to none. Of the 8 motors, 6 and 7 have types
    // that cannot be polled and motor 8 has none; entry 9 lies beyond the motor count. That leaves
    // motors 1 to 5.
    const DataTypeTable types{0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
    SamplingPlan plan{.samplingTime = "20",
                      .channels = ChartedChannels(types, 8, SamplingMethod::Polling, true)};
    CText polls;
    for (const SamplingPlan::Poll& poll : plan.Polls())
        polls += FormatText("%s>%d ", poll.query, poll.id);
    // The number after each query is 100 plus the channel's place in the plan, by which the answer
    // finds its line in the chart.
    EXPECT_EQ(polls, "?96.1>100 ?97.2>101 ?98.3>102 ?95.4>103 ?80.5>104 ");
    EXPECT_EQ(plan.channels.size(), 5U) << "A motor that is never polled would hold up every point.";

    EXPECT_EQ(ChartedChannels(types, 8, SamplingMethod::Polling, false).size(), 4U)
        << "The other motors of the family have no type 5.";
    plan.channels = ChartedChannels({0, 0, 6, 7}, 3, SamplingMethod::Streaming, true);
    // Each motor is given its period first and then its type, so it does not start at an old rate.
    // Motor 1 has type 0 and gets no line; type 7 goes out as 80.
    EXPECT_EQ(plan.StreamingText(), "K67.2=20\r\nK66.2=6\r\nK67.3=20\r\nK66.3=80\r\n");

    // In an X-Y plot both periods come before both types, and a channel without a type is kept and
    // sent 0. It keeps its place too: motor 2 is polled under 101 although it is the only poll.
    plan = {.plot = PlotType::XY, .samplingTime = "5", .channels = {{1, kNoDataType}, {2, 5}}};
    EXPECT_EQ(plan.StreamingText(), "K67.1=5\r\nK67.2=5\r\nK66.1=0\r\nK66.2=5\r\n");
    ASSERT_EQ(plan.Polls().size(), 1U);
    EXPECT_EQ(plan.Polls()[0].id, 101);
}

TEST_F(MotionChart, PollsSeveralMotorsUntilStopped)
{
    StartWithMotors({.motors = 3});
    EXPECT_EQ(Items("xMotor"), "1|2|3");
    EXPECT_EQ(Items("xType"), "0:No Action|1:RealPos|2:RealSpd|3:Torque|4:PosErr|5: Torque");
    Type("sampling", "30");
    ChooseData("x", 2, "1:RealPos");
    ChooseData("x", 3, "1:RealPos");

    WireLines lines = LinesOfDraw();
    EXPECT_THAT(lines, Each(AnyOf("K66.1=0", "K66.2=0", "K66.3=0", "?96.2", "?96.3")));
    // Polls repeat for as long as the drawing runs, so just the first round is compared in order.
    // Streaming is switched off on all three motors, charted or not, before the first query.
    lines.resize(5);
    EXPECT_THAT(lines, ElementsAre("K66.1=0", "K66.2=0", "K66.3=0", "?96.2", "?96.3"));
    EXPECT_THAT(FirstPoint(), ElementsAre(200, 300));
    EXPECT_EQ(Chart().Getm_LineLabel(0) + Chart().Getm_LineLabel(1), "2:3:");
    // Half of the 30 ms typed above.
    EXPECT_EQ(Server().GetTimerInterval(), 15);

    Click("stopDraw");
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
    EXPECT_EQ(Server().GetTimerInterval(), 10);
    EXPECT_THAT(TakeLines("?96"), ElementsAre("K66.1=0", "K66.2=0", "K66.3=0"));
}

TEST_F(MotionChart, StreamsSeveralMotorsAndIgnoresTheOthers)
{
    StartWithMotors({.motor = {.echo = false}, .motors = 3});
    Click("streaming");
    EXPECT_EQ(Items("yType"),
              "0:No Action|1:Target Speed|2:RealPos|3:RealSpd|4:Torque|5:RealPos(I)|6:RealSpd(I)|7:Torque");
    ChooseData("x", 1, "2:RealPos");
    ChooseData("x", 3, "2:RealPos");
    // Motor 2 is silenced with the others but gets no period or type, as it is not charted.
    EXPECT_THAT(LinesOfDraw(),
                ElementsAre("K66.1=0", "K66.2=0", "K66.3=0", "K67.1=20", "K66.1=2", "K67.3=20", "K66.3=2"));
    EXPECT_THAT(FirstPoint(), ElementsAre(100, 300));

    // Neither a motor that is not charted nor the completion of an ordinary line is a sample.
    Click("stopDraw");
    TakeLines();
    Click("clear");
    Frame().OnMotorEvent(MotorEvent::Sample, 1, 11);
    Frame().OnMotorEvent(MotorEvent::Sample, 2, 22);
    Frame().OnMotorEvent(MotorEvent::Status, 3, 8);
    Frame().OnComm(vbForeGnd, 3, 100);
    Frame().OnMotorEvent(MotorEvent::Sample, 3, 33);
    // A sample taken from motor 2 would put 22 on the second line, and the status of motor 3 would
    // put 8 there.
    EXPECT_THAT(FirstPoint(), ElementsAre(11, 33));
}

TEST_F(MotionChart, PlotsOneMotorAgainstAnother)
{
    StartWithMotors({.motor = {.kind = sim::MotorKind::Family}, .motors = 4});
    EXPECT_FALSE(Find("yMotor").isEnabled());
    Click("xyPlot");
    EXPECT_EQ(Items("xType"), "0:No Action|1:RealPos|2:RealSpd|3:Torque|4:PosErr");
    Choose("yMotor", "3");
    Choose("xMotor", "2");
    // Y offers the motors that X does not use. When X takes motor 3, which Y had, Y falls back to
    // the first one left, motor 1.
    EXPECT_EQ(Items("yMotor") + ">" + Chosen("yMotor"), "1|3|4>3");
    Choose("xMotor", "3");
    EXPECT_EQ(Items("yMotor") + ">" + Chosen("yMotor"), "1|2|4>1");

    Choose("xType", "1:RealPos");
    Choose("yType", "1:RealPos");
    EXPECT_THAT(FirstPoint(), ElementsAre(300, 100));
    // One query for each axis stays queued while polling; streaming needs none, as the count of 0
    // at the end shows.
    EXPECT_EQ(Server().Getm_QueBackCount(), 2);
    EXPECT_EQ(Chart().Getm_nDiagramMode(), kXYPlot);

    Click("streaming");
    Choose("xType", "2:RealPos");
    ChooseData("y", 4, "2:RealPos");
    EXPECT_THAT(FirstPoint(), ElementsAre(300, 400));
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
}

TEST_F(MotionChart, AValueThatDidNotComeIsNeitherZeroNorTheOldOne)
{
    StartWithMotors({.motors = 2});
    ChooseData("x", 1, "1:RealPos");
    ChooseData("x", 2, "1:RealPos");
    // Motor 1's second answer from now on is lost.
    Click("stopDraw");
    // Lets queries already under way finish, so that the count of answers to skip begins with the
    // new drawing.
    PumpFor(std::chrono::milliseconds(200));
    Rig().Inject(
        {.kind = sim::FaultKind::Unanswered, .at = "?96.1", .skip = 1, .span = sim::FaultSpan::Once});
    Click("draw");

    const CDig& chart = Chart();
    // Waits for the third point of the last line, motor 2's, so that motor 1's three values are
    // settled. The lost answer must leave NaN in the middle, without shifting the later 100
    // forward.
    ASSERT_TRUE(Eventually([&] { return chart.Getm_nPointValue(1, 2) == 200; }));
    std::vector<double> first;
    for (std::int16_t point = 0; point < 3; ++point)
        first.push_back(chart.Getm_nPointValue(0, point));
    EXPECT_THAT(first, ElementsAre(100, testing::IsNan(), 100));
}

TEST_F(MotionChart, AChangeOfMotorRestartsThePairWhichTheViewFormsItself)
{
    StartWithMotors({.motors = 3});
    Rig().SetPosition(-80000000, 1);
    Click("xyPlot");
    Choose("xType", "1:RealPos");
    Choose("yType", "1:RealPos");
    EXPECT_EQ(Chosen("xMotor") + Chosen("yMotor"), "11");
    EXPECT_THAT(FirstPoint(), ElementsAre(-80000000, -80000000)) << "X and Y may name the same motor.";
    ChooseData("x", 1, "1:RealPos");
    // Motor 3 gets its type here and keeps it when Y moves on to motor 2. Later on, choosing motor
    // 3 alone is therefore enough to chart it.
    ChooseData("y", 3, "1:RealPos");
    ChooseData("y", 2, "1:RealPos");
    EXPECT_THAT(FirstPoint(), ElementsAre(-80000000, 200)) << "A real reading, however low.";
    EXPECT_EQ(Chart().Getm_LineLabel(0) + Chart().Getm_LineLabel(1), "X 1:Y 2:");

    TakeLines();
    Choose("yMotor", "3");
    // The chart has started over without a click on Draw: the first point itself now holds motor
    // 3's value, not motor 2's 200.
    EXPECT_THAT(FirstPoint(), ElementsAre(-80000000, 300));
    EXPECT_THAT(TakeLines(), testing::IsSupersetOf({"?96.1", "?96.3"}));
    EXPECT_EQ(Chart().Getm_LineLabel(1), "Y 3:");
}

TEST_F(MotionChart, ChartsTheMoveThatRunStarts)
{
    StartChart();
    EXPECT_FALSE(Find("xyPlot").isVisible());
    Click("streaming");
    Choose("xType", "2:RealPos");
    Type("data", "P.1=900,S.1=8,A.1=2\n^.1");
    Click("run");

    const CDig& chart = Chart();
    std::vector<double> curve;
    ASSERT_TRUE(Eventually([&] {
        // Each try reads the curve from its start, up to the first 900 or 1000 points. The first
        // pass always adds a point, so back() has something to return.
        curve.clear();
        for (std::int16_t point = 0; point < 1000 && (curve.empty() || curve.back() != 900); ++point)
            curve.push_back(chart.Getm_nPointValue(0, point));
        return curve.back() == 900;
    }));
    // Sorted values show that no sample came out of order, and one between 200 and 700 shows that
    // the move was sampled on its way, not just at its ends.
    EXPECT_TRUE(std::ranges::is_sorted(curve));
    EXPECT_THAT(curve, Contains(AllOf(Gt(200), Lt(700))));
}

TEST_F(MotionChart, StopEndsTheScriptAsWellAsItsMove)
{
    StartChart();
    StartScriptOfTwoMoves();
    Click("stop");
    ASSERT_TRUE(ComesToRest());
    ASSERT_TRUE(ScriptEnds());
    // A single stop command and nothing after it: a script still running would have sent its next
    // lines.
    EXPECT_THAT(TakeLines(), ElementsAre("].1"));
}

TEST_F(MotionChart, SlowPollingHoldsUpNeitherTheStopsNorTheJog)
{
    StartChart({.motors = 2});
    Link().SendLine("P.1=1000000000,S.1=50,A.1=100,^.1,P.2=1000000000,S.2=50,A.2=100,^.2");
    ASSERT_TRUE(Eventually([&] { return Rig().State(2).speed > 0; }));
    // Gives a tick of 32500 ms. A stop that waited for the next tick would come far too late for
    // ComesToRest.
    Type("sampling", "65000");
    Choose("xType", "1:RealPos");

    Click("stop");
    EXPECT_TRUE(ComesToRest(1));
    QDialog& toolbox = ShowToolbox();
    Choose("motor", "2", &toolbox);
    Click("stop", &toolbox);
    EXPECT_TRUE(ComesToRest(2));
    // Jogging brings the timer back to 10 while its dialog is open, in place of the slow tick.
    Jog([&](QDialog&) { EXPECT_EQ(Server().GetTimerInterval(), 10); });
}

TEST_F(MotionChart, RefusesToPollTooFast)
{
    StartChart();
    Type("sampling", "1");
    Choose("xType", "1:RealPos");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Polling needs a sampling time between 2 and 65534 ms."));
    EXPECT_THAT(TakeLines(), IsEmpty());
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
}

TEST_F(MotionChart, StreamsOnlyAtAPeriodThatTheMotorTakes)
{
    StartChart();
    Click("streaming");
    // One below the range, one above it, a fraction, a word and nothing at all; each must be
    // refused before a line goes out.
    for (const char* const period : {"2", "30001", "20.5", "abc", ""}) {
        Type("sampling", period);
        Choose("xType", "2:RealPos");
        EXPECT_THAT(m_prompter.TakeTexts(),
                    ElementsAre("Streaming needs a sampling time between 3 and 30000 ms."))
            << period;
        EXPECT_THAT(TakeLines(), IsEmpty()) << period;
        // Choosing the same type again would be no change, so it is set back for the next round.
        // Messages raised by that step are discarded.
        Choose("xType", "0:No Action");
        m_prompter.TakeTexts();
    }
    Type("sampling", " 25 ");
    Choose("xType", "2:RealPos");
    EXPECT_THAT(TakeLines(), Contains("K67.1=25"));
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(MotionChart, StopDrawOverrulesADrawThatIsStillStarting)
{
    StartChart();
    // The timer fires as soon as events are pumped, which happens inside Choose while the drawing
    // is being started. The later start must not undo this stop.
    QTimer::singleShot(0, [] { Click("stopDraw"); });
    Choose("xType", "1:RealPos");
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
}

TEST_F(MotionChart, LeavingStopsTheMotorAndTheSampling)
{
    StartWithMotors({.motors = 2});
    Type("sampling", "4");
    Choose("xType", "1:RealPos");
    FirstPoint();
    TakeLines();

    // The new view's first exchange must not be turned away.
    Trigger(Command::ToolMotionChart);
    // The old view stops the motor and switches streaming off on both motors, and the new one asks
    // for the motor count with %84. Without that answer the motor list would hold just motor 1.
    EXPECT_THAT(TakeLines("?96"), testing::IsSupersetOf({"].1", "K66.1=0", "K66.2=0", "%84.1"}));
    EXPECT_EQ(Items("xMotor"), "1|2");
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
    EXPECT_EQ(Server().GetTimerInterval(), 10);

    Click("draw");
    Trigger(Command::ClosePort);
    CloseFrame();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(MotionChart, TakesNoClickWhileItIsLeaving)
{
    StartWithMotors({.motors = 2});
    Type("sampling", "30000");
    Choose("xType", "1:RealPos");
    ASSERT_EQ(Server().GetTimerInterval(), 15000);

    // Leaving pumps until the motors have been told, and a Draw in that time would be the last word.
    bool couldRun = true;
    QTimer::singleShot(0, [&] {
        couldRun = Frame().IsCommandEnabled(Command::Send);
        Click("draw");
    });
    Trigger(Command::Terminal);
    ASSERT_EQ(Frame().m_nViewKind, ViewKind::Terminal);
    EXPECT_FALSE(couldRun);
    EXPECT_EQ(Server().GetTimerInterval(), 10);
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
}

TEST_F(MotionChart, LeavesQuietlyWhenThePortClosesMeanwhile)
{
    StartWithMotors({.motors = 2});
    Type("sampling", "30000");
    Choose("xType", "1:RealPos");

    // Closes the port from within the leaving, while the view still has lines to send. It must
    // neither hang on them nor report an error.
    QTimer::singleShot(0, [] { TheFrame().RunCommand(Command::ToolClosePort); });
    Trigger(Command::Terminal);
    EXPECT_FALSE(Link().IsOpen());
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

/// A USB adapter pulled out and put back: the chart goes on with the values that the motor gives now.
TEST_F(MotionChart, PollingGoesOnWhenThePortComesBack)
{
    PollAndUnplug();
    Rig().SetPosition(555, 1);
    // The position changed while the adapter was out, so 555 can only come from polling after the
    // return. Before it, the chart may hold old readings of 100 and NaN for answers that did not
    // come.
    Rig().PlugIn();
    ASSERT_TRUE(Eventually([&] { return Link().IsOpen(); }));
    const CDig& chart = Chart();
    EXPECT_TRUE(Eventually([&] {
        // Points not yet charted read 0.
        for (std::int16_t point = 0; point < 9999 && chart.Getm_nPointValue(0, point) != 0; ++point) {
            const double value = chart.Getm_nPointValue(0, point);
            if (value == 555)
                return true;
            EXPECT_THAT(value, AnyOf(100, testing::IsNan())) << point;
        }
        return false;
    }));
}

TEST_F(MotionChart, PollingStoppedWhileThePortWasOutStaysStoppedWhenItComesBack)
{
    using namespace std::chrono_literals;
    PollAndUnplug();
    Click("stopDraw");
    Rig().PlugIn();
    // Waits for the connection itself, then clears the lines it brought. In the 500 ms that
    // follow, polling every 30 ms would have sent some 16 queries.
    ASSERT_TRUE(Eventually([&] { return Rig().HasClient(); }));
    TakeLines();
    PumpFor(500ms);
    EXPECT_THAT(TakeLines(), testing::Not(Contains("?96.1")));
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
}

TEST_F(MotionChart, APowerOnReturnsToTheTerminalUnlessTheGraphPropertiesHoldIt)
{
    using namespace std::chrono_literals;
    StartWithMotors({.motors = 2});
    // Runs while the properties dialog is open; the click below opens it. The 2500 ms give a
    // switch to the terminal time to happen if it were not held back.
    WhenDialog([&](QDialog&) {
        Rig().PowerCycle();
        PumpFor(2500ms);
        EXPECT_EQ(Frame().m_nViewKind, ViewKind::MotionChart);
    });
    Click("properties");

    // FirstPoint waits for a value other than 0, so motor 1 is given one after the power cycle.
    Rig().SetPosition(100, 1);
    Choose("xType", "1:RealPos");
    FirstPoint();
    Rig().PowerCycle();
    ASSERT_TRUE(Eventually([&] { return Frame().m_nViewKind == ViewKind::Terminal; }));
    EXPECT_EQ(Server().Getm_QueBackCount(), 0);
    EXPECT_EQ(Server().GetTimerInterval(), 10);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(MotionChart, AssumesOneMotorWhenNoneAnswers)
{
    ConnectTo({.motors = 3});
    Rig().PowerOff();
    Trigger(Command::MotionChart);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("There are no motors connected!"));
    EXPECT_EQ(Items("xMotor"), "1");
}

TEST_F(MotionChart, OpensAndRunsAScript)
{
    using namespace std::string_literals;
    StartChart({.motor = {.kind = sim::MotorKind::Family}});
    const std::filesystem::path script = ScratchFolder() / "move.spt";
    // The s suffix keeps the bytes after the zero, which a plain literal would lose. Reading stops
    // at that zero, so ^.1 is neither loaded nor sent.
    ASSERT_TRUE(ReplaceFile(script, "S.1=7\r\nA.1=9\0^.1"s));
    m_prompter.WillChooseFile(script);
    m_prompter.WillChooseFile(ScratchFolder() / "missing.spt");
    // The three rounds open the script, fail on the missing file and find no file chosen. Only the
    // second gives a message, and the first script stays loaded for Send.
    for (int attempt = 0; attempt < 3; ++attempt)
        Trigger(Command::FileOpen);

    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(testing::HasSubstr("missing.spt> \r\n The file can not be open.")));
    EXPECT_FALSE(Frame().m_bHoldPowerOn);
    Trigger(Command::Send);
    EXPECT_THAT(TakeLines(), ElementsAre("S.1=7", "A.1=9"));
}

} // namespace
} // namespace zenthra
