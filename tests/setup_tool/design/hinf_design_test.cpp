/*
 * Drives the H-infinity design view through its own widgets, with a simulated motor behind the
 * link, and judges it by what is shown, what is asked and which lines reach the motor. A test
 * connects and opens the view, changes inputs, designs, and may then send gains, identify the load
 * or run a response test. The line log of the rig and the texts of the prompter are shared state
 * that fills up until it is taken, so the tests empty them before a step whose exact output they
 * compare.
 */
#include "setup_tool/resources/strings/design.h"
#include "tests/setup_tool/design/design_test.h"

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class HinfDesign : public CDesignTest {
protected:
    // The motor has to be connected before the view is shown, because opening the view talks to
    // it. Those opening lines are dropped at the end, so a later TakeLines returns what the test
    // itself caused.
    void OpenView(const sim::MotorSetup& motor = {})
    {
        ConnectLoaded(motor);
        Open(ViewKind::HinfDesign);
        TakeLines();
    }

    static bool CanSend() { return Find<CkButton>("send").GetEnabled(); }
    static std::string Results() { return TextOf("results").toStdString(); }

    /// With a current limit that lets the sweep reach its end. The estimate is the motor's own when the view
    /// has its type.
    void IdentifyLoad(bool ownMotorType = true)
    {
        // The handler is registered before the click at the end of the method, since that click
        // opens the dialog which the handler serves.
        WhenDialog([this, ownMotorType](QDialog& dialog) {
            Type("maxCurrent", "200");
            Click("startAutoTuning");
            // The sweep has reached its end when the shown frequency is 100. Estimates may still
            // be on their way then, so AwaitEvents passes the late events on to the dialog until a
            // position event that was asked for afterwards has come.
            EXPECT_TRUE(Eventually([] { return TextOf("currentFrequency") == "100"; }));
            AwaitEvents(dynamic_cast<IEventTarget*>(&dialog));
            if (ownMotorType) {
                // The sweep measures rotor and load together: 4600 + 460 = 5060, give or take 460,
                // so an estimate from 4600 to 5520 passes.
                EXPECT_NEAR(TextOf("estimate").toDouble(), kTenRotors + 460, kTenRotors / 10);
            }
            Screenshot(dialog, "auto_tune");
            Click("ok");
        });
        Click("determineLoadInertia");
    }

    // Both tuning values in one string, d1 first, such as "50 5" for a heavy load and "100 1" for
    // a light one.
    std::string Tuning() { return (TextOf("d1") + ' ' + TextOf("d2")).toStdString(); }
};

// Runs the same job once for each motor kind listed below, so that both script dialects are
// covered.
class HinfDesignJob : public HinfDesign, public testing::WithParamInterface<sim::MotorKind> {};

TEST_P(HinfDesignJob, IdentifiesDesignsSendsAndTests)
{
    OpenView({.kind = GetParam(), .makerToken = true});
    // Releases the load from the motor's maximum, which makes the field accept typing. The design
    // for a load of 100 then gives the identified load something to differ from: sending is
    // possible before the identification and no longer after it.
    ChooseMenuItem("holdMaxLoad");
    Type("loadInertia", "100");
    Click("designGains");
    EXPECT_TRUE(CanSend());
    IdentifyLoad();
    const double load = TextOf("loadInertia").toDouble();
    EXPECT_NEAR(load, kTenRotors, kTenRotors / 10);
    EXPECT_FALSE(CanSend()) << "the identified load is not the design's";

    Click("designGains");
    // The sweep has left its lines in the log. They must go before the send, because
    // ExpectGainsInMotor compares the whole log with the expected lines.
    TakeLines();
    // The answer is laid ready first, as the question comes up while the click on "send" is being
    // handled.
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(testing::AllOf(StartsWith("The Gains of Hinf Controller\r\nH1 = "),
                                           testing::EndsWith(Text(IDS_DESIGNED_FOR_HEAVY_PAYLOAD)))));
    // The expected gains are computed afresh from the inputs that the view should have used. The
    // plant gain takes the total inertia, hence the rotor's 460 on top of the load, and 50 and 5
    // are the tuning that a load near 4600 presets.
    ExpectGainsInMotor(
        {DefaultPlantText(1), kDefaultW1Text, kDefaultW2Text, PlantGain(load + 460), 50, 5, 1, 0.009706});

    Click("stepTest");
    Click("startTest");
    ExpectOverlay(0, 1, 131, 250);
    EXPECT_NEAR(Point(1, 130), 1000, 20);
    Screenshot(Frame(), "hinf_step_test");
    // The motor goes on sending step samples after the chart is full, and without this the
    // frequency test would draw them as its own.
    EndStream();

    Click("frequencyTest");
    Click("startTest");
    ExpectOverlay(1, 2, 600, 0.2);
    Screenshot(Frame(), "hinf_frequency_test");

    // Leaving has to stop the motor and put K66 back to 0 without asking the user anything. Other
    // lines may be sent as well, so a superset is enough.
    Leave();
    EXPECT_THAT(TakeLines(), testing::IsSupersetOf({"K66.1=0,].1", "K66.1=0"}));
    EXPECT_EQ(Rig().Value("K66"), 0);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothDialects, HinfDesignJob,
                         testing::Values(sim::MotorKind::Maker, sim::MotorKind::ThirdGeneration));

TEST_F(HinfDesign, DrawsEveryGraphSoThatItSurvivesARepaint)
{
    OpenView();
    // The rows stand in the order of the "graphType" list, since the loop index is what gets
    // chosen. The third and fourth graph share a title and are told apart by their number of
    // lines, 3 against 5.
    const struct {
        const char* title;
        int mode;
        int lines;
        int samples;
    } graphs[] = {
        {"W1 and W2", 3, 3, 1000},
        {"Sensitivity and inv(W1)", 3, 3, 1000},
        {"Complementary Sensitivity and inv(W2)", 3, 3, 1000},
        {"Complementary Sensitivity and inv(W2)", 3, 5, 1000},
        {"EigenValues", 4, 2, 5},
        {"Step Response", 0, 1, 139},
    };
    for (int type = 0; const auto& graph : graphs) {
        Choose("graphType", type++);
        EXPECT_EQ(Chart().Getm_Title(), graph.title);
        EXPECT_EQ(Chart().Getm_nDiagramMode(), graph.mode);
        EXPECT_EQ(Chart().Getm_nTotalLineNumber(), graph.lines);
        // Together the two checks pin the length of the graph: the last expected sample holds a
        // value and the place after it reads as 0.
        EXPECT_NE(Point(0, graph.samples - 1), 0);
        EXPECT_EQ(Point(0, graph.samples), 0);
        Screenshot(Frame(), QString("hinf_graph%1").arg(type));

        // Grabbing renders the widget anew, so the picture holds what a repaint would show. If it
        // equalled the picture of the cleared chart, the graph would have been lost in the
        // repaint.
        const QImage drawn = Chart().grab().toImage();
        Chart().Clear();
        EXPECT_NE(drawn, Chart().grab().toImage()) << graph.title;
    }

    // The listing belongs to the graph chosen last, here the step response.
    ChooseMenuItem("showGraphData");
    EXPECT_THAT(Results(), StartsWith("Step Response\n  T(sec)\tY\n"));
    ChooseMenuItem("showHParameters");
    EXPECT_THAT(Results(), testing::HasSubstr("\nControl gain is only sutiable")) << "below what it is about";
}

TEST_F(HinfDesign, TakesCommandsInPlaceOfItsControls)
{
    OpenView();
    auto& view = static_cast<CHinfDesign&>(*Frame().m_pCurrentView);
    const auto& list = Find<QComboBox>("graphType");
    int type = 0;
    for (const Command command :
         {Command::ShowWeights, Command::ShowSensitivity, Command::ShowComplementarySensitivity,
          Command::ShowBothSensitivities, Command::ShowEigenvalues, Command::ShowStepResponse}) {
        // A command draws the graph but leaves the list where it was; SelectGraphFromPlot then
        // brings the list in line with the plot. After ShowSensitivity, for instance, the list
        // still stands at 0 and moves to 1 with the second call.
        Trigger(command);
        EXPECT_NE(list.currentIndex(), type);
        view.SelectGraphFromPlot();
        EXPECT_EQ(list.currentIndex(), type++);
    }

    // Motor 5 is held to a load of 80, and its total of 88 is what the expected plant gain is
    // computed from. Such a light load presets a tuning of 100 and 1.
    Choose("motorType", 5);
    Trigger(Command::DesignGains);
    m_prompter.WillAnswer(Answer::Yes);
    Trigger(Command::SendGains);
    ExpectGainsInMotor(
        {DefaultPlantText(1), kDefaultW1Text, kDefaultW2Text, PlantGain(88), 100, 1, 1, 0.002643});

    // ExpectGainsInMotor has emptied the log, so the version query must be the sole line in it.
    view.ReadFirmwareVersion();
    EXPECT_THAT(TakeLines(), ElementsAre("%100"));
    Click("stepTest");
    Trigger(Command::RunTest);
    EXPECT_TRUE(Receives("R8.1=1"));
}

TEST_F(HinfDesign, LeavingEndsATestThatHasNotYetStartedTheMotor)
{
    OpenView();
    // The dwell holds the script for a long time ahead of the line that starts the motor, which
    // gives the test time to leave in between.
    Find<QPlainTextEdit>("testConditions").setPlainText("|2\nDwell(60000)\nR8=1\n");
    Click("startTest");
    CText printed;
    // Replies can arrive in pieces, so they are gathered until the text is complete. Seeing it
    // proves that the script is running and has reached the dwell.
    ASSERT_TRUE(Eventually([&] { return (printed += Link().ReadReply()).Contains("Dwell Start"); }));
    Leave();
    // The script has let go of the link once the count is back at 0. Looking at the lines sooner
    // could miss a start command that was still to come.
    EXPECT_TRUE(Eventually([this] { return Link().m_pComm->GetDisableBlock() == 0; }));
    EXPECT_THAT(TakeLines(), testing::Not(testing::Contains("R8.1=1")));
}

TEST_F(HinfDesign, FollowsMotorLoadAndUnit)
{
    OpenView();
    EXPECT_EQ(TextOf("loadInertia"), "4600.0000");
    // The gain is 10,000,000 divided by the total inertia: 4600 + 460 = 5060 gives 1976.28. The
    // load of 1540 further down makes a total of 2000 and so 5000.00.
    EXPECT_EQ(TextOf("plantEditor"), "num=[0 0 1976.28]\nden=[1 50.00 0]");
    EXPECT_EQ(TextOf("d1") + ' ' + TextOf("d2") + ' ' + TextOf("gamma"), "50 5 1");
    EXPECT_TRUE(Find<QPlainTextEdit>("w1Editor").isReadOnly());

    Choose("motorType", 5);
    EXPECT_EQ(TextOf("loadInertia"), " 80.0000");
    EXPECT_EQ(TextOf("torqueCoefficient"), "0.002643");
    EXPECT_EQ(TextOf("d1") + ' ' + TextOf("d2"), "100 1");

    // With the hold released a typed load outlives a change of motor and a trip through the other
    // unit, while the rotor follows the motor: 460 is shown as 6.4142e-03 in imperial units.
    ChooseMenuItem("holdMaxLoad");
    Type("loadInertia", "1540");
    ChooseMenuItem("imperial");
    Choose("motorType", 0);
    EXPECT_EQ(TextOf("motorInertia") + TextOf("motorInertiaUnit"), "6.4142e-03oz.in.s^2");
    ChooseMenuItem("metric");
    EXPECT_EQ(TextOf("loadInertia"), "1540.0000");
    EXPECT_EQ(TextOf("plantEditor"), "num=[0 0 5000.00]\nden=[1 50.00 0]");

    // A text that is no number brings one message, and the field returns to the last good value.
    Type("d1", "x");
    Click("designGains");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Please enter a number."));
    EXPECT_EQ(TextOf("d1"), "50");
}

TEST_F(HinfDesign, SlidersValuesAndUnitsAgreeAndATypedCoefficientStays)
{
    OpenView();
    EXPECT_EQ(TextOf("motorInertiaUnit") + ' ' + TextOf("loadInertiaUnit"), "g.cm^2 g.cm^2");
    ChooseMenuItem("holdMaxLoad");
    // Going down to 100 presets "100 1", so finding "50 5" after 4600 shows that the preset works
    // in the upward direction too.
    Type("loadInertia", "100");
    Type("loadInertia", "4600");
    EXPECT_EQ(Tuning(), "50 5");
    // The slider counts in fractions of d2, hence the division by the steps per unit.
    EXPECT_EQ(PositionOf("d2Slider") / kRobustnessSteps, 5);

    // A change of language redoes the texts of the view and must spare the typed coefficient.
    // Choosing another motor replaces it.
    Type("torqueCoefficient", "0.007");
    Frame().SetLanguage(Language::Japanese);
    Settle();
    EXPECT_EQ(TextOf("torqueCoefficient"), "0.007");
    Choose("motorType", 1);
    EXPECT_EQ(TextOf("torqueCoefficient"), "0.003495") << "a motor of another type has its own";
}

TEST_F(HinfDesign, AnInertiaThatTheDesignDoesNotReadCannotBeTyped)
{
    OpenView();
    // The rotor comes from the motor table, and the simulated load from its slider.
    for (const auto& [field, shown] :
         {std::pair("motorInertia", "460.0000"), std::pair("simulatedLoad", "2300")}) {
        // The entry may be refused at once or undone by the design; what counts is that the field
        // shows the value in use afterwards.
        Type(field, "1000");
        Click("designGains");
        EXPECT_EQ(TextOf(field), shown);
    }
}

TEST_F(HinfDesign, NeverOffersToSendAFailedDesign)
{
    OpenView();
    // This much robustness makes the loop unstable. A click on the disabled button must then
    // neither ask nor send.
    Slide("d2Slider", 200);
    Click("designGains");
    EXPECT_THAT(Results(), StartsWith("The closed loop system is not stable."));
    EXPECT_FALSE(CanSend());
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    // The failure is reported in the results until a graph is asked for that needs a stable loop,
    // which brings up a message as well.
    Choose("graphType", 4);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_LOOP_NOT_STABLE)));
    Choose("graphType", 5);

    // Moving a slider designs at once, so sending is possible again without a click on
    // "designGains". Typing a load does not design, and the gains go stale.
    Slide("d2Slider", 100);
    EXPECT_TRUE(CanSend());
    ChooseMenuItem("holdMaxLoad");
    Type("loadInertia", "200");
    EXPECT_FALSE(CanSend()) << "the load is not the one of the design";
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    // The weight editors are read-only in the default mode. With the other mode chosen, a
    // numerator that is one coefficient short can be entered, and the warning comes twice.
    Choose("designMode", 1);
    Find<QPlainTextEdit>("w1Editor").setPlainText("num=[0.1]\nden=[1 0]");
    Click("designGains");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_WRONG_W1_FORM), Text(IDS_WRONG_W1_FORM)));
    EXPECT_FALSE(CanSend());
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(HinfDesign, SendsNothingOnceAnInputHasChangedSinceTheDesign)
{
    OpenView();
    Click("designGains");
    EXPECT_TRUE(CanSend());
    ChooseMenuItem("holdMaxLoad");
    Type("loadInertia", "100");
    EXPECT_EQ(Tuning(), "100 1") << "the load presets the tuning";
    EXPECT_FALSE(CanSend());
    // A Yes lies ready, so a send that wrongly got as far as asking would go through and show up
    // in the motor's lines.
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(TakeLines(), IsEmpty());
    Click("designGains");
    EXPECT_TRUE(CanSend());
    Type("loadInertia", "");
    EXPECT_FALSE(CanSend()) << "no load is shown";
    Type("loadInertia", "100");

    for (const auto& [typed, begun, value] : {std::tuple("torqueCoefficient", "0.", "0.007"),
                                              std::tuple("d1", "9", "90"), std::tuple("d2", "", "1.2")}) {
        // Starts each round from a design that may be sent, made with the values typed in the
        // rounds before. Both the half-typed text and the finished value must then withdraw it.
        Click("designGains");
        EXPECT_TRUE(CanSend()) << Results();
        Type(typed, begun);
        EXPECT_FALSE(CanSend()) << typed << " half typed";
        Type(typed, value);
        EXPECT_FALSE(CanSend()) << typed;
    }
    Click("send");
    EXPECT_THAT(TakeLines(), IsEmpty());
    EXPECT_FALSE(CanSend());
    // H7 still has the value it had on connecting, so no gain has slipped through.
    EXPECT_EQ(Rig().Value("H7"), 38) << "as the motor came";
}

TEST_F(HinfDesign, AsksWithTheGainsThatItSendsWhileTheResultsListGraphData)
{
    OpenView();
    ChooseMenuItem("showGraphData");
    Click("designGains");
    ASSERT_TRUE(CanSend());
    // The results list the graph here, so the question cannot borrow its text from them and has to
    // fetch the gains itself.
    EXPECT_THAT(Results(), testing::Not(testing::HasSubstr("H1 = ")));
    TakeLines();
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    const std::vector<std::string> asked = m_prompter.TakeTexts();
    ASSERT_FALSE(asked.empty());
    EXPECT_THAT(asked.front(), StartsWith("The Gains of Hinf Controller\r\n"));
    EXPECT_THAT(asked.front(), testing::EndsWith(Text(IDS_DESIGNED_FOR_HEAVY_PAYLOAD)));
    // One line to unlock, H0, the seven gains and one line to lock make ten.
    EXPECT_EQ(TakeLines().size(), 10);
    // Compares the question with the values now in the motor, so the user has confirmed exactly
    // what was sent.
    for (int gain = 1; gain <= CHinfEngine::kGainCount; ++gain) {
        const std::string name = "H" + std::to_string(gain);
        EXPECT_THAT(asked.front(),
                    testing::HasSubstr(name + " = " + std::to_string(Rig().Value(name)) + "\r\n"));
    }
}

TEST_F(HinfDesign, TheAutoTuningRefusesWrongFrequenciesAndLeavesNoMotorShaking)
{
    // A time scale of 1 instead of the usual 20 keeps the sweep running long enough to be
    // cancelled halfway.
    ConnectLoaded({}, 1);
    Open(ViewKind::HinfDesign);
    TakeLines();
    WhenDialog([this](QDialog&) {
        // A negative, a zero and a huge end are refused with one message apiece, before a line has
        // gone to the motor.
        for (const char* end : {"-5", "0", "2000000000"}) {
            Type("endFrequency", end);
            Click("startAutoTuning");
            EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The frequencies must lie")));
        }
        EXPECT_THAT(TakeLines(), IsEmpty());
        Type("endFrequency", "20");
        Click("startAutoTuning");
        EXPECT_TRUE(Receives("R8.1=1"));
        Click("cancel");
    });
    Click("determineLoadInertia");
    // The sweep had been set up with the typed end of 20 and had begun, so the cancel must send
    // the stop line "].1". The load stays as it was.
    EXPECT_THAT(TakeLines(), testing::IsSupersetOf({"K66.1=89,K67.1=1", "R6.1=20", "].1"}));
    EXPECT_EQ(TextOf("loadInertia"), "4600.0000");
}

TEST_F(HinfDesign, AnAutoTuningThatFailedOrNeverRanLeavesTheLoadAndTheTuningAsTheyWere)
{
    OpenView();
    // Accepts the dialog either without a sweep or after one that has failed. The stop line marks
    // the end of the failed sweep, and accepting before it would test a cancelled sweep instead.
    const auto accept = [this](bool sweep) {
        WhenDialog([this, sweep](QDialog&) {
            if (sweep) {
                // At the default limit a load of ten rotors cuts the sweep short a quarter of the way.
                Click("startAutoTuning");
                EXPECT_TRUE(Receives("].1"));
            }
            Click("ok");
        });
        Click("determineLoadInertia");
    };

    // Moves d1 off its preset of 50; otherwise a tuning that was wrongly preset again would go
    // unnoticed.
    Slide("d1Slider", 70);
    for (const bool sweep : {false, false, true}) {
        accept(sweep);
        EXPECT_EQ(TextOf("loadInertia"), "4600.0000") << "held to the motor's maximum, sweep " << sweep;
        EXPECT_EQ(Tuning(), "70 5");
    }

    ChooseMenuItem("holdMaxLoad");
    Type("loadInertia", "2000");
    Slide("d1Slider", 80);
    for (const bool sweep : {false, true}) {
        accept(sweep);
        // The text must be "2000" as typed; a load written back by the dialog would have come out
        // with decimals.
        EXPECT_EQ(TextOf("loadInertia"), "2000") << "typed, sweep " << sweep;
        EXPECT_EQ(Tuning(), "80 5");
    }
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(HinfDesign, TheLightLoadTuningFollowsTheLoadWhateverItsUnit)
{
    OpenView();
    const struct {
        int motor;
        const char* tuning;
    } cases[] = {{5, "100 1"}, {0, "50 5"}};
    std::vector<std::string> designs;
    // A load of 4600 is about 0.064 in imperial units. If the shown number were compared with a
    // metric limit, the heavy load would pass for a light one and preset "100 1" in the second
    // round.
    for (const bool imperial : {false, true}) {
        ChooseMenuItem(imperial ? "imperial" : "metric");
        EXPECT_EQ(Tuning(), "50 5") << "imperial " << imperial;
        for (const auto& c : cases) {
            Choose("motorType", c.motor);
            EXPECT_EQ(Tuning(), c.tuning) << "motor " << c.motor << ", imperial " << imperial;
        }
        Click("designGains");
        designs.push_back(Results());
    }
    // The results list the gains, so equal texts mean that the unit had no influence on the
    // design.
    EXPECT_EQ(designs[0], designs[1]);
}

TEST_F(HinfDesign, AChangeOfUnitsChangesOnlyWhatIsShown)
{
    OpenView();
    // Held to the motor's maximum, typed, and identified while the hold is on.
    const auto load = [] { return TextOf("loadInertia").toDouble(); };
    // The steps build on each other in one view: the second releases the hold and the third, with
    // the same menu item, sets it again.
    const std::function<void()> loads[] = {
        [] {},
        [] {
            ChooseMenuItem("holdMaxLoad");
            Type("loadInertia", "2000");
        },
        [this] {
            ChooseMenuItem("holdMaxLoad");
            // Another type's coefficient makes another load than the maximum of 1400.
            Choose("motorType", 1);
            IdentifyLoad(false);
        },
    };
    for (const auto& setLoad : loads) {
        setLoad();
        Slide("d1Slider", 70);
        const double before = load();
        const std::string tuning = Tuning();
        ChooseMenuItem("imperial");
        // The shown imperial number is rounded, so a small relative error is allowed.
        EXPECT_NEAR(load(), before * kImperialFactor, before * kImperialFactor * 1e-4);
        EXPECT_EQ(Tuning(), tuning);
        ChooseMenuItem("metric");
        // The way back must be exact, which rules out converting the shown text: 2000 is shown as
        // 2.7888e-02, and that would return as 1999.998.
        EXPECT_EQ(load(), before);
        EXPECT_EQ(Tuning(), tuning);
    }
    EXPECT_NE(load(), 1400) << "identified, not the maximum of the motor";
}

TEST_F(HinfDesign, KeepsItsSettingsInThePrescribedFile)
{
    const std::string conditions(300, 'c');
    // Spells out the stored settings field by field; the order and the types of the arguments make
    // up the format. Its numbers belong together: a load of 1000 and a rotor of 140 give
    // 1.3944e-02 and 1.9522e-03 in imperial units, and their sum of 1140 gives the plant gain of
    // 8771.93. The value of d1 and its slider are separate arguments so that one can be spoilt
    // without the other.
    const auto file = [&](double d1, std::int32_t d1Slider, std::string_view results,
                          std::int32_t graph = 4) {
        return Bytes(d1, 2.0, 1.5, 1, 1, graph, "num=[0 0 8771.93]\r\nden=[1 40.00 0]",
                     "num=[0.2 d1]\r\nden=[1 0]", kDefaultW2Text, 1.5, 0.3495 / 100, results, d1Slider, 40,
                     150, "oz.in.s^2", "oz.in.s^2", "1.3944e-02", "1.9522e-03", graph, 0, 0, 1, 1, 70, 1000.0,
                     1672, conditions, 1.394401365e-05);
    };
    const std::string stored = file(70, 70, "");
    PutSettingsFile("Hinf.ini", stored);
    OpenView();
    EXPECT_EQ(TextOf("d1") + ' ' + TextOf("d2") + ' ' + TextOf("gamma"), "70 2 1.5");
    EXPECT_EQ(Find<QComboBox>("motorType").currentText(), "QCS");
    EXPECT_FALSE(Find<QLineEdit>("loadInertia").isReadOnly());
    EXPECT_TRUE(Find<QSlider>("gammaSlider").isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("stepTest").isChecked());
    // The stored results were empty, so this text was worked out again from the stored inputs and
    // the chosen graph.
    EXPECT_THAT(Results(), testing::HasSubstr("EigenValues\nReal\tImag\n"));

    Slide("d1Slider", 80);
    // Read before leaving, as the view is gone afterwards. The editor separates lines with a bare
    // line feed, the file with carriage return and line feed.
    const std::string results = TextOf("results").replace("\n", "\r\n").toStdString();
    Leave();
    EXPECT_EQ(SettingsFile("Hinf.ini"), file(80, 80, results));

    // One byte short, a value that is not a number, a graph beyond the last index of 5, and one
    // byte too many. In all four cases the view must fall back to its defaults as a whole and say
    // nothing.
    for (const std::string& damaged :
         {stored.substr(0, stored.size() - 1), file(NAN, 70, ""), file(70, 70, "", 6), stored + "x"}) {
        PutSettingsFile("Hinf.ini", damaged);
        Open(ViewKind::HinfDesign);
        EXPECT_EQ(TextOf("d2") + ' ' + TextOf("loadInertia"), "5 4600.0000");
        // Leaving writes the settings, so the next damaged file has to be put in place after it.
        Leave();
    }
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace zenthra
