/*
 * Drives the jog dialog against simulated motors and checks both the lines they receive and the
 * motion that follows. A test starts the rig, sets K37 and the current motor before the dialog
 * opens and reads them, and hands Jog a lambda that acts while the dialog is open. What stands
 * after Jog checks what closing leaves behind. TakeCommands hands over the lines received so far,
 * so a call whose result is dropped clears the ground for the next comparison.
 */
#include "setup_tool/shell/terminal/jog_dialog.h"
#include "tests/setup_tool/shell/terminal/terminal_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStandardItemModel>
#include <QTest>
#include <QWindow>

namespace zenthra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class JogDialog : public CTerminalFixture {
protected:
    // The expected lists below hold no ?96, since how often the position is asked depends on how
    // long a step takes.
    WireLines TakeCommands() { return TakeLines("?96"); }
    // The box is looked up at each call, so the lambdas need no pointer to the dialog that is open
    // at the time.
    static QString Text(const char* box) { return Find<QLineEdit>(box).text(); }
    static QString Selected(const char* list) { return Find<QComboBox>(list).currentText(); }
    static QSlider& SpeedSlider() { return Find<QSlider>("speedSlider"); }

    // The slider must be down first, because Qt reports a new position as a move by the user only
    // while it is. Qt also keeps the position within the slider's range, so a speed above the
    // maximum holds at the maximum.
    static void HoldAt(int speed)
    {
        SpeedSlider().setSliderDown(true);
        SpeedSlider().setSliderPosition(speed);
    }

    static void LetGo() { QTest::mouseRelease(&SpeedSlider(), Qt::LeftButton); }

    // Compares pulses per second, not the number in the S line: S=120 is 12000 where the unit is
    // 100pps and 1200 where it is 10pps.
    [[nodiscard]] bool Reaches(int pulsesPerSecond, int motor = 1)
    {
        return Eventually([&] { return Rig().State(motor).speed == pulsesPerSecond; });
    }
};

TEST_F(JogDialog, OpensAndClosesWithThePrescribedLines)
{
    Start({.motors = 3});
    // K37 23 is 1000ppr in units of 10pps. 3000 rpm is 50 turns a second, so the slider ends at 50
    // * 1000 / 10 = 5000 on either side.
    Rig().SetValue("K37", 23, 2);
    m_app->m_nCurrentMotor = 2;
    Jog([&](QDialog&) {
        // The order counts as much as the lines: the motor is stopped before anything else, and it
        // is started with ^.2 only after its speed was set to 0. K66 goes to motors 15 down to 1,
        // although three are connected here.
        WireLines expected = {"].2", "].2", "%84.1"};
        for (int motor = 15; motor >= 1; --motor)
            expected.push_back(FormatText("K66.%d=0", motor).Str());
        expected.insert(expected.end(),
                        {"?99.1", "?99.1", "K37.2", "K37.2", "P.2=1000000000,S.2=0,A.2=100", "^.2"});
        EXPECT_EQ(TakeCommands(), expected);
        EXPECT_EQ(Find<QComboBox>("motor").count(), 3);
        EXPECT_EQ(Selected("resolution") + Selected("speedUnit"), "1000ppr10pps");
        EXPECT_EQ(SpeedSlider().minimum(), -5000);
        EXPECT_TRUE(Frame().m_bHoldPowerOn);
    });
    EXPECT_THAT(TakeCommands(), ElementsAre("].2"));
    EXPECT_TRUE(ComesToRest(2));
    // Nothing may stay queued for a dialog that has closed, and the events must go to the frame's
    // current view again.
    EXPECT_EQ(Link().m_pComm->Getm_QueBackCount(), 0);
    EXPECT_TRUE(Frame().m_hEventTarget.Is(Frame().m_pCurrentView));
    EXPECT_FALSE(Frame().m_bHoldPowerOn);
}

/// Motor 1 is the motor named last, as after the toolbox's Stop for it, while the jog has motor 2: the jog's
/// lines must reach motor 2 all the same.
TEST_F(JogDialog, StopsAndSendsToTheOriginItsOwnMotorWhateverWasNamedLast)
{
    Start({.motors = 2});
    Rig().SetPosition(50000, 1);
    Rig().SetPosition(20000, 2);
    m_app->m_nCurrentMotor = 2;
    // Starts motor 2 and then names motor 1, so that a bare ] or |1 from the dialog would act on
    // motor 1 and leave motor 2 running.
    const auto runMotorTwo = [&] {
        Link().SendLine("P.2=1000000000,S.2=-50,A.2=100,^.2");
        ASSERT_TRUE(Reaches(-5000, 2));
        Link().SendLine("].1");
    };
    Jog([&](QDialog&) {
        runMotorTwo();
        Click("stop");
        EXPECT_TRUE(ComesToRest(2));

        // The Stop button has just named motor 2, so motor 1 has to be named last once more.
        Link().SendLine("].1");
        Click("goToOrigin");
        EXPECT_TRUE(Eventually([&] { return Rig().State(2).position == 0; }));
        EXPECT_TRUE(ComesToRest(2));
        // Left running on purpose, to give the closing dialog something to stop.
        runMotorTwo();
    });
    EXPECT_TRUE(ComesToRest(2)) << "closing stops it";
    // Motor 1 starts away from the origin, so an origin line that went astray would show in its
    // position.
    EXPECT_EQ(Rig().State(1).position, 50000);
    EXPECT_TRUE(ComesToRest(1));
}

TEST_F(JogDialog, MotorRunsOnlyWhileTheSliderIsHeld)
{
    Start();
    Jog([&](QDialog&) {
        TakeCommands();
        HoldAt(120);
        EXPECT_TRUE(Reaches(12000));
        EXPECT_TRUE(Eventually([] { return Text("position").toInt() > 1000; }));
        HoldAt(-30);
        EXPECT_TRUE(Reaches(-3000));
        LetGo();
        // The second release must send nothing: the list below has a single S.1=0.
        LetGo();
        EXPECT_TRUE(Reaches(0));
        EXPECT_THAT(TakeCommands(), ElementsAre("S.1=120", "S.1=-30", "S.1=0"));

        // Still held when the lambda ends, so the stop after it can come only from closing.
        HoldAt(50);
        EXPECT_TRUE(Reaches(5000));
    });
    EXPECT_TRUE(ComesToRest()) << "closing counts as letting go";
}

TEST_F(JogDialog, AFastDragQueuesNothingInFrontOfTheStop)
{
    Start();
    Jog([&](QDialog&) {
        // No events are handled between these steps by the test itself, as in a drag that is
        // faster than the link.
        for (int speed = 1; speed <= 300; ++speed)
            HoldAt(speed);
        // Lines in this queue go out before a later stop, so old speeds must not pile up in it.
        // The newest one must still arrive: 300 * 100 gives the 30000 below.
        EXPECT_LE(Link().m_pComm->Getm_QueForeCount(), 1);
        EXPECT_TRUE(Reaches(30000));
    });
}

// After a stop a speed alone would not start the motor, so the lines then carry ^.1 as well. After
// the origin the P, S and A line and its ^.1 come again before the first speed.
TEST_F(JogDialog, StartsAgainAfterStopAndAfterGoingToTheOrigin)
{
    Start();
    Jog([&](QDialog&) {
        TakeCommands();
        Click("stop");
        HoldAt(120);
        EXPECT_TRUE(Reaches(12000));
        LetGo();
        Click("goToOrigin");
        // Waits for the end of the move, so that the next hold does not cut it short.
        EXPECT_TRUE(Eventually([&] { return Rig().State().position == 0; }));
        HoldAt(10);
        EXPECT_TRUE(Reaches(1000));
        EXPECT_THAT(TakeCommands(), ElementsAre("].1", "S.1=120,^.1", "S.1=0,^.1", "].1", "|1.1",
                                                "P.1=1000000000,S.1=0,A.1=100", "^.1", "S.1=10,^.1"));
    });
}

TEST_F(JogDialog, WritesResolutionAndAccelerationToTheChosenMotor)
{
    Start({.motors = 2});
    Rig().SetValue("K37", 20, 2);
    Jog([&](QDialog&) {
        TakeCommands();
        Choose("motor", "2");
        // The motor that is left is stopped before the new one is asked for its K37. K37 20 is
        // 200ppr at 10pps, which makes the maximum 50 * 200 / 10 = 1000.
        EXPECT_THAT(TakeCommands(), ElementsAre("].1", "K37.2", "P.2=1000000000,S.2=0,A.2=100", "^.2"));
        EXPECT_EQ(Text("maxSpeed"), "1000");

        Type("maxAccel", "400");
        Find<QSlider>("accelSlider").setValue(250);
        // Named, so that no line to another motor in between can take it there.
        Choose("resolution", "50000ppr");
        // The write stands between two stops, and K37 is read back before the motor starts again.
        // The start line carries A.2=250, so the chosen acceleration outlives the change of
        // resolution.
        EXPECT_THAT(TakeCommands(), ElementsAre("A.2=250", "].2", "K37.2=30", "].2", "K37.2",
                                                "P.2=1000000000,S.2=0,A.2=250", "^.2"));

        Type("maxSpeed", "40");
        // The slider stops at the typed maximum of 40, and 40 * 10pps is the 400 expected.
        HoldAt(1000);
        EXPECT_TRUE(Reaches(400, 2));
    });
    EXPECT_EQ(Rig().Value("K37", 1), 3);
    EXPECT_EQ(Rig().Value("K37", 2), 30);
    EXPECT_EQ(m_app->m_nCurrentMotor, 2);
}

/// One motor of each series of K37 codes.
struct Series {
    int k37;
    const char* resolution;
    const char* unit;
    int maxSpeed;
};
// The maximum is 50 turns a second in the motor's own unit, with a ceiling of 32767. 5000ppr at
// 100pps gives 50 * 5000 / 100 = 2500, while 50000ppr at 1pps would give 2500000 and is held at
// 32767.
constexpr Series kSeries[] = {
    {6, "5000ppr", "100pps", 2500},  {24, "2000ppr", "10pps", 10000},  {43, "800ppr", "100pps", 400},
    {66, "3000ppr", "10pps", 15000}, {100, "50000ppr", "1pps", 32767},
};

TEST_F(JogDialog, ShowsEverySeriesOfK37AndRunsAtMostThreeThousandRpm)
{
    Start();
    for (const Command language : {Command::English, Command::Japanese}) {
        Trigger(language);
        for (const Series& each : kSeries) {
            Rig().SetValue("K37", each.k37);
            Jog([&](QDialog& jog) {
                // The unit is expected twice, once in the list and once on the label beside the
                // speed, which must agree in both languages.
                EXPECT_EQ(Selected("resolution") + ' ' + Selected("speedUnit") + ' ' +
                              Find<QLabel>("speedUnitLabel").text() + ' ' + Text("maxSpeed"),
                          QString("%1 %2 %2 %3").arg(each.resolution, each.unit).arg(each.maxSpeed))
                    << each.k37;
                Screenshot(
                    jog,
                    QString("jog_k37_%1_%2").arg(each.k37).arg(language == Command::English ? "en" : "ja"));
                // Up to speed sooner.
                Type("maxAccel", "2000");
                Find<QSlider>("accelSlider").setValue(2000);
                TakeCommands();
                HoldAt(SpeedSlider().maximum());
                // stoi reads the digits in front of the unit's letters, so 100pps counts as 100
                // and K37 6 must reach 2500 * 100 = 250000.
                const int pulsesPerSecond = each.maxSpeed * std::stoi(each.unit);
                EXPECT_TRUE(Reaches(pulsesPerSecond)) << each.k37;
                LetGo();
                EXPECT_THAT(TakeCommands(), ElementsAre(FormatText("S.1=%d", each.maxSpeed).Str(), "S.1=0"));
            });
            EXPECT_EQ(Rig().Value("K37"), each.k37) << "the jog changes no setting unasked";
        }
    }
}

/// What the lists offer, and which K37 a choice writes.
TEST_F(JogDialog, WritesTheK37OfWhatWasChosenAndRecomputesTheMaximum)
{
    // A choice changes one half of the setting and keeps the other. From 43, 800ppr at 100pps,
    // choosing 10pps writes 63 and raises the maximum from 400 to 4000. The last case chooses what
    // is already set and must leave 100 in place.
    const struct {
        int before;
        const char* list;
        const char* item;
        int after;
        int maxSpeed;
    } cases[] = {
        {43, "resolution", "2000ppr", 4, 1000},    {43, "speedUnit", "10pps", 63, 4000},
        {61, "speedUnit", "100pps", 41, 200},      {61, "resolution", "1200ppr", 64, 6000},
        {23, "resolution", "12000ppr", 70, 32767}, {100, "speedUnit", "100pps", 10, 25000},
        {30, "speedUnit", "1pps", 100, 32767},     {100, "resolution", "50000ppr", 100, 32767},
    };
    Start();
    for (const auto& each : cases) {
        Rig().SetValue("K37", each.before);
        // The dialog is opened anew for each case, because it takes its starting point from the
        // K37 it reads on opening.
        Jog([&](QDialog&) {
            TakeCommands();
            Choose(each.list, each.item);
            TakeCommands();
            EXPECT_EQ(Rig().Value("K37"), each.after) << each.before << ' ' << each.item;
            EXPECT_EQ(Text("maxSpeed").toInt(), each.maxSpeed) << each.before << ' ' << each.item;
            EXPECT_EQ(SpeedSlider().maximum(), each.maxSpeed) << each.before << ' ' << each.item;
        });
    }
}

TEST_F(JogDialog, OffersOnlyTheSettingsThatAK37StandsFor)
{
    // Counts the enabled items only, since a setting that cannot be chosen stays in the list but
    // is disabled.
    const auto offered = [](const char* list) {
        QStringList items;
        const auto& box = Find<QComboBox>(list);
        const auto* model = qobject_cast<const QStandardItemModel*>(box.model());
        for (int index = 0; index < box.count(); ++index) {
            if (model->item(index)->isEnabled())
                items << box.itemText(index);
        }
        return items.join(' ');
    };
    Start();
    Rig().SetValue("K37", 3);
    Jog([&](QDialog&) {
        EXPECT_EQ(offered("resolution"), "200ppr 300ppr 400ppr 500ppr 600ppr 800ppr 1000ppr 1200ppr 1500ppr "
                                         "2000ppr 2500ppr 3000ppr 4000ppr 5000ppr 6000ppr 8000ppr 10000ppr "
                                         "12000ppr 25000ppr 50000ppr");
        EXPECT_EQ(offered("speedUnit"), "100pps 10pps");
        // The two lists limit each other: 1pps exists for 50000ppr alone, so it is offered once
        // that is chosen, and choosing it then leaves no other resolution.
        Choose("resolution", "50000ppr");
        EXPECT_EQ(offered("speedUnit"), "100pps 10pps 1pps");
        Choose("speedUnit", "1pps");
        EXPECT_EQ(offered("resolution"), "50000ppr");
        TakeCommands();
        // A list item that could not be chosen writes nothing, and the lists go back to the motor's setting.
        Choose("resolution", "800ppr");
        EXPECT_THAT(TakeCommands(), testing::IsEmpty());
        EXPECT_EQ(Selected("resolution") + Selected("speedUnit"), "50000ppr1pps");
    });
    EXPECT_EQ(Rig().Value("K37"), 100);
}

/// A K37 that was not read is shown as unknown, and half a choice made on it writes nothing.
TEST_F(JogDialog, NeverShowsOrSendsATimeOut)
{
    Start({.motors = 2});
    Rig().SetValue("K37", 43, 2);
    Rig().SetValue("K37", 61, 1);
    Rig().Inject({.kind = sim::FaultKind::Silent});
    m_app->m_nCurrentMotor = 2;
    Jog([&](QDialog& dialog) {
        // The motor is known from the application, but both lists are blank and the maximum is 0,
        // which leaves the slider no travel.
        EXPECT_EQ(Selected("motor") + '|' + Selected("resolution") + '|' + Selected("speedUnit") + '|' +
                      Text("maxSpeed"),
                  "2|||0");
        EXPECT_EQ(SpeedSlider().maximum(), 0);
        EXPECT_TRUE(
            Eventually([&] { return Link().m_pComm->Getm_Result(CJog::kPositionPoll) == kTimedOut; }));
        // Delivers the timed-out result by hand, so that the dialog has surely handled one before
        // its position is checked.
        dynamic_cast<CJogDlg&>(dialog).OnCommResult(2, CJog::kPositionPoll);
        EXPECT_EQ(Text("position"), "0");
        Rig().ClearFaults();
        TakeCommands();
        // The motor answers again, but its resolution is still unknown, and a unit without a
        // resolution makes no K37.
        Choose("speedUnit", "10pps");
        EXPECT_THAT(TakeCommands(), testing::IsEmpty());

        Rig().Inject({.kind = sim::FaultKind::Silent});
        // Changing the motor during the silence must not carry over anything known of the one
        // before.
        Choose("motor", "1");
        EXPECT_EQ(SpeedSlider().maximum(), 0);
        Rig().ClearFaults();
        TakeCommands();
        Choose("resolution", "2000ppr");
        EXPECT_THAT(TakeCommands(), testing::IsEmpty());
    });
    EXPECT_EQ(Rig().Value("K37", 2), 43);
    EXPECT_EQ(Rig().Value("K37", 1), 61);
}

/// A reply cut before its end, an echo alone, or another motor's answer is no K37, at opening or after a
/// power-on: the jog then shows the setting as unknown and sends no speed.
TEST_F(JogDialog, TakesNoK37FromAReplyThatDidNotArriveWhole)
{
    // The last answer is well formed and 4 is a valid code. Only its motor number, 1 instead of 2,
    // shows that it is not the answer to this question.
    const sim::Fault faults[] = {
        {.kind = sim::FaultKind::CutShort, .at = "K37", .keep = 7},
        {.kind = sim::FaultKind::Unanswered, .at = "K37"},
        {.kind = sim::FaultKind::Answer, .at = "K37", .text = "K37.1=4\r\n"},
    };
    Start({.motors = 2});
    Rig().SetValue("K37", 43, 2);
    m_app->m_nCurrentMotor = 2;
    // Two blank lists and a maximum of 0 join to the text "0". With no travel the hold at 100
    // stays at 0, so no speed goes out.
    const auto expectUnknown = [&](const char* when) {
        EXPECT_EQ(Selected("resolution") + Selected("speedUnit") + Text("maxSpeed"), "0") << when;
        EXPECT_EQ(SpeedSlider().maximum(), 0) << when;
        TakeCommands();
        HoldAt(100);
        LetGo();
        EXPECT_THAT(TakeCommands(), testing::IsEmpty()) << when;
    };
    for (const sim::Fault& fault : faults) {
        Rig().Inject(fault);
        Jog([&](QDialog&) {
            expectUnknown("at opening");
            Rig().ClearFaults();
            // Taking the motor again reads its K37.
            Choose("motor", "2");
            Choose("speedUnit", "10pps");
            // The setting has to be known here, or the 0 awaited after the power-on would already
            // be on display.
            ASSERT_EQ(Text("maxSpeed"), "4000");
            Rig().Inject(fault);
            Rig().PowerCycle();
            ASSERT_TRUE(Eventually([] { return Text("maxSpeed") == "0"; }));
            // The 0 can appear while the slider is still disabled. Holding it then would send
            // nothing for the wrong reason.
            ASSERT_TRUE(Eventually([] { return Find("speedSlider").isEnabled(); }));
            expectUnknown("after a power-on");
        });
        Rig().ClearFaults();
        Rig().SetValue("K37", 43, 2);
        EXPECT_EQ(Rig().State(1).speed + Rig().State(2).speed, 0);
    }
}

/// What the jog shows after a write is what the motor took, so that the slider's end stays at 3000 rpm.
TEST_F(JogDialog, ShowsWhatTheMotorKeptWhenItRefusesTheWrite)
{
    Start();
    Rig().SetValue("K37", 43);
    // If the dialog believed its own write, the slider would run to 4000 while the motor still
    // counts in 100pps. That is 400000 pulses a second at 800ppr, or 30000 rpm.
    Rig().Inject({.kind = sim::FaultKind::RefuseWrite, .at = "K37"});
    Jog([&](QDialog&) {
        Choose("speedUnit", "10pps");
        EXPECT_EQ(Selected("resolution") + Selected("speedUnit") + Text("maxSpeed"), "800ppr100pps400");
        EXPECT_EQ(SpeedSlider().maximum(), 400);
    });
    EXPECT_EQ(Rig().Value("K37"), 43);
}

/// A power cycle brings back the stored K37, which is not the one that the jog wrote.
TEST_F(JogDialog, ReadsTheResolutionAgainWhenItsMotorIsPoweredOn)
{
    Start({.motors = 2});
    Rig().SetValue("K37", 43);
    Rig().SetValue("K37", 43, 2);
    Jog([&](QDialog&) {
        Choose("speedUnit", "10pps");
        ASSERT_EQ(Rig().Value("K37"), 63);
        ASSERT_EQ(Text("maxSpeed"), "4000");
        // The motor falls back from 63 to 43, so the same S value now means ten times the speed.
        // The maximum must drop from 4000 to 400 with it.
        Rig().PowerCycle();
        EXPECT_TRUE(Eventually([] { return Text("maxSpeed") == "400"; }));
        EXPECT_EQ(Selected("resolution") + Selected("speedUnit"), "800ppr100pps");
        EXPECT_EQ(SpeedSlider().maximum(), 400);
        Type("maxSpeed", "4000");
        EXPECT_EQ(Text("maxSpeed"), "400") << "no higher than 3000 rpm";
        EXPECT_EQ(SpeedSlider().maximum(), 400);

        Type("maxAccel", "2000");
        Find<QSlider>("accelSlider").setValue(2000);
        // Taken just before the hold, so the list below shows that the first hold after a power-on
        // sends the start lines itself, with the acceleration set above, and that the speeds then
        // carry ^.1.
        TakeCommands();
        HoldAt(SpeedSlider().maximum());
        EXPECT_TRUE(Reaches(40000)) << "started again, in the units of the stored K37";
        LetGo();
        EXPECT_TRUE(Reaches(0));
        EXPECT_THAT(TakeCommands(),
                    ElementsAre("P.1=1000000000,S.1=0,A.1=2000", "^.1", "S.1=400,^.1", "S.1=0,^.1"));
        EXPECT_EQ(Rig().State(2).speed, 0);
    });
}

/// The frame's own refresh after the power-on is held back while the jog is open, and comes once it closes.
TEST_F(JogDialog, LeavesTheFrameToRefreshAfterAPowerOnThatItHeldBack)
{
    Start({.motor = {.kind = sim::MotorKind::Maker}});
    const auto pane = [] { return Find<QLabel>("motorPane").text(); };
    ASSERT_EQ(pane(), "FirmVer=2.08, MotorRespMode = Echo On");
    Jog([&](QDialog&) {
        // Changes something the frame shows in its pane, so that its refresh can be seen when it
        // comes.
        Rig().SetValue("K14", 1);
        Rig().ClearLines();
        Rig().PowerCycle();
        // The dialog's own K37 question shows that the power-on has been noticed. The wait that
        // follows then gives the frame time to send %100.1 if it were not held back.
        EXPECT_TRUE(Eventually([&] { return Rig().Received("K37.1"); }));
        PumpFor(1500ms);
        EXPECT_FALSE(Rig().Received("%100.1")) << "not while the jog holds the power-on";
    });
    EXPECT_TRUE(Eventually([&] { return pane() == "FirmVer=2.08, MotorRespMode = Echo Off"; }))
        << pane().toStdString();
    EXPECT_TRUE(Rig().Received("%100.1"));
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::Terminal);
}

/// A K37 that cannot be read after the power-on is as unknown as one that cannot be read at opening.
TEST_F(JogDialog, ShowsTheResolutionAsUnknownWhenItCannotBeReadAfterAPowerOn)
{
    Start();
    Rig().SetValue("K37", 43);
    Jog([&](QDialog& jog) {
        Choose("speedUnit", "10pps");
        ASSERT_EQ(Text("maxSpeed"), "4000");
        Rig().Inject({.kind = sim::FaultKind::Silent, .at = "K37"});
        Rig().PowerCycle();
        EXPECT_TRUE(Eventually([] { return Text("maxSpeed") == "0"; }));
        EXPECT_TRUE(Eventually([] { return Find("speedSlider").isEnabled(); }));
        EXPECT_EQ(Selected("resolution") + Selected("speedUnit"), "");
        EXPECT_EQ(SpeedSlider().maximum(), 0);
        Screenshot(jog, "jog_unknown_after_power_on");
        // An unknown resolution allows no speed at all, so a typed maximum is cut back to 0.
        Type("maxSpeed", "500");
        EXPECT_EQ(Text("maxSpeed"), "0");
        EXPECT_EQ(SpeedSlider().maximum(), 0);
        TakeCommands();
        HoldAt(100);
        LetGo();
        EXPECT_THAT(TakeCommands(), testing::IsEmpty());
    });
    EXPECT_EQ(Rig().State().speed, 0);
}

// The answer to ?99 says each time that the motor still moves. An ordinary opening asks twice, so
// more than two questions show that it was repeated, and the lambda running at all shows that the
// dialog gave up waiting and opened.
TEST_F(JogDialog, OpensAlthoughTheMotorKeepsReportingMotion)
{
    Start();
    Rig().Inject({.kind = sim::FaultKind::Answer, .at = "?99", .text = "Uq.1=0\r\n"});
    Jog([&](QDialog&) { EXPECT_GT(std::ranges::count(TakeCommands(), "?99.1"), 2); });
}

TEST_F(JogDialog, TakesTheMotorFromARunningScript)
{
    Start();
    StartScriptOfTwoMoves();
    Jog([&](QDialog&) {
        ASSERT_TRUE(ScriptEnds());
        EXPECT_TRUE(Reaches(0));
        // This move belongs to the script and must not reach the motor once the jog has taken it.
        EXPECT_THAT(TakeCommands(), testing::Not(testing::Contains("P.1=-100000000")));
    });
}

TEST_F(JogDialog, ToolboxStopsTheMotorWhileTheDialogIsOpen)
{
    Start();
    QDialog& toolbox = ShowToolbox();
    Jog([&](QDialog&) {
        Link().SendLine("S.1=100");
        ASSERT_TRUE(Reaches(10000));
        // Through the window system, which is what a modal dialog blocks.
        const QWidget& stop = Find("stop", &toolbox);
        // geometry() is relative to the button's parent, so this point is right as long as the
        // button sits directly in the toolbox.
        QTest::mouseClick(toolbox.windowHandle(), Qt::LeftButton, {}, stop.geometry().center());
        EXPECT_TRUE(ComesToRest());
        EXPECT_TRUE(Rig().Received("].1"));
    });
}

/// Every motor that the jog can run, the toolbox can stop, also when another motor was named last.
TEST_F(JogDialog, TheToolboxStopsTheLastMotorOfTheJog)
{
    Start({.motors = 16});
    // The choice outlives the dialog, and the toolbox opened next starts with motor 16.
    Jog([&](QDialog&) { Choose("motor", "16"); });
    QDialog& toolbox = ShowToolbox();
    EXPECT_EQ(Find<QComboBox>("motor", &toolbox).currentText(), "16");
    Screenshot(toolbox, "toolbox_motor_16");
    // The order matters: motor 1 comes second, so a bare ] from the toolbox would stop it instead
    // of motor 16.
    for (const int motor : {16, 1})
        Link().SendLine(FormatText("P.%d=1000000000,S.%d=50,A.%d=100,^.%d", motor, motor, motor, motor));
    ASSERT_TRUE(Reaches(5000, 16));
    ASSERT_TRUE(Reaches(5000, 1));
    TakeCommands();
    Click("stop", &toolbox);
    EXPECT_TRUE(ComesToRest(16));
    EXPECT_THAT(TakeCommands(), ElementsAre("].16"));
    EXPECT_EQ(Rig().State(1).speed, 5000);
}

TEST_F(JogDialog, CanBeLeftAtAnyMomentOfItsPreparation)
{
    Start();
    // One line from each stage of the opening: the stop, the K66 round, the wait for rest and the
    // reading of K37.
    for (const char* moment : {"].1", "K66.8=0", "?99.1", "K37.1"}) {
        QTimer poll;
        // Trigger returns only after the dialog has closed, so the leaving must come from a timer
        // that fires while the dialog waits for its motor.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!Rig().Received(moment))
                return;
            // Stopped first, since the calls below may handle events and the timer would fire into
            // them.
            poll.stop();
            Frame().ShowTerminal();
            Find<QDialog>("jog").reject();
        });
        poll.start(1);
        Trigger(Command::Jog);
        EXPECT_EQ(TakeCommands().back(), "].1") << moment;
        EXPECT_TRUE(ComesToRest()) << moment;
    }
}

TEST_F(JogDialog, ClosedDuringAWriteStillWritesWhatWasChosenAndStops)
{
    Start();
    // The stop before the write, the write itself and the reading back. Even when closed at the
    // first, the dialog must still finish the write, so K37 ends at 63.
    for (const char* moment : {"].1", "K37.1=63", "K37.1"}) {
        Rig().SetValue("K37", 43);
        Jog([&](QDialog& jog) {
            // Opening sends ].1 and K37.1 too, so those lines are taken away before the timer
            // looks for the same ones from the write.
            TakeCommands();
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (Rig().Received(moment)) {
                    poll.stop();
                    jog.reject();
                }
            });
            poll.start(1);
            Choose("speedUnit", "10pps");
        });
        EXPECT_EQ(TakeCommands().back(), "].1") << moment;
        EXPECT_TRUE(ComesToRest()) << moment;
        EXPECT_EQ(Rig().Value("K37"), 63) << moment;
    }
}

} // namespace
} // namespace zenthra
