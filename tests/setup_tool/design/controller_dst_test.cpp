#include "interfaces/motor_event.h"
#include "setup_tool/resources/strings/design.h"
#include "tests/setup_tool/design/design_test.h"

namespace zenthra {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class ControllerDesign : public CDesignTest {
protected:
    void OpenView(sim::MotorKind kind = sim::MotorKind::Maker, double timeScale = 20)
    {
        ConnectLoaded({.kind = kind, .makerToken = true}, timeScale);
        Open(ViewKind::DesignDST);
        TakeLines();
    }

    /// With a current limit that lets the sweep reach its end.
    double IdentifyLoad()
    {
        Type("maxCurrent", "200");
        RunExperiment("startIdentification");
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_IDENTIFICATION_SUCCEEDED)));
        const double load = TextOf("loadInertia").toDouble();
        EXPECT_NEAR(load, kTenRotors, kTenRotors / 10);
        return load;
    }

    void RunBothTests(const QString& picture)
    {
        RunExperiment("startTest");
        ExpectOverlay(0, 1, 131, 250);
        Screenshot(Frame(), picture + "_step_test");
        EndStream();

        Click("frequencyTest");
        RunExperiment("startTest");
        ExpectOverlay(1, 2, 99, 0.25);
        Screenshot(Frame(), picture + "_frequency_test");
        EXPECT_THAT(m_prompter.TakeTexts(),
                    ElementsAre(Text(IDS_EXPERIMENT_FINISHED), Text(IDS_EXPERIMENT_FINISHED)));
    }

    static QString PpiValues()
    {
        return TextOf("robustness") + ' ' + TextOf("response") + ' ' + TextOf("velocityI");
    }
};

class ControllerDesignJob : public ControllerDesign, public testing::WithParamInterface<sim::MotorKind> {};

TEST_P(ControllerDesignJob, IdentifiesDesignsSendsAndTests)
{
    OpenView(GetParam());
    Click("designControl");
    EXPECT_TRUE(Find("send").isEnabled());
    const double load = IdentifyLoad();
    EXPECT_THAT(TakeLines(), Contains("R7.1=32220")) << "the sweep reaches its end";
    EXPECT_FALSE(Find("send").isEnabled()) << "the identified load is not the design's";

    Click("designControl");
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(AllOf(StartsWith("The Gains of Hinf Controller\r\nH1 = "),
                                                          EndsWith(Text(IDS_DESIGNED_FOR_HEAVY_PAYLOAD))),
                                                    Text(IDS_DATA_IS_SENT)));
    ExpectGainsInMotor(
        {PlantText(1, 0), kDefaultW1Text, kDefaultW2Text, PlantGain(load + 460), 50, 5, 1, 0.009706});

    RunBothTests("controller");
    Click("stepTest");
    EXPECT_EQ(Chart().GetxScale(), 2);

    TakeLines();
    Leave();
    EXPECT_THAT(TakeLines(), testing::IsSupersetOf({"K66.1=0", "K66.1=0,].1"}));
}

INSTANTIATE_TEST_SUITE_P(BothDialects, ControllerDesignJob,
                         testing::Values(sim::MotorKind::Maker, sim::MotorKind::ThirdGeneration));

TEST_F(ControllerDesign, TunesThePpiLoopOfAnotherMotor)
{
    ConnectLoaded({.kind = sim::MotorKind::Family});
    Rig().SetValue("K52", 200);
    Rig().SetValue("K53", 80);
    Rig().SetValue("K54", 3);
    Open(ViewKind::DesignDST);
    EXPECT_EQ(PpiValues(), "200 80 3");
    EXPECT_EQ(TextOf("robustnessLabel"), "Pos P Gain");
    EXPECT_TRUE(Find("designControl").isHidden());

    IdentifyLoad();
    Slide("robustnessSlider", 60);
    Slide("responseSlider", 500);
    Slide("velocityISlider", 1);
    TakeLines();
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DATA_IS_SENT)));
    EXPECT_THAT(TakeLines(), ElementsAre("K52.1=60,K53.1=500,K54.1=1"));
    EXPECT_EQ(Rig().Value("K53"), 500);
    RunBothTests("ppi");
}

TEST_F(ControllerDesign, AGainThatTheMotorKeepsToItselfIsShownEmptyAndNotSentUntilTheUserSetsIt)
{
    ConnectLoaded({.kind = sim::MotorKind::Family});
    Rig().SetValue("K53", 80);
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "K52"});
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "K54"});
    Open(ViewKind::DesignDST);
    EXPECT_EQ(PpiValues(), " 80 ");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not answer.")));
    EXPECT_FALSE(Find("send").isEnabled());
    Screenshot(Frame(), "ppi_unknown_gains");

    Slide("robustnessSlider", 300);
    EXPECT_FALSE(Find("send").isEnabled());
    Slide("velocityISlider", 3);
    EXPECT_EQ(PpiValues(), "300 80 3");
    EXPECT_TRUE(Find("send").isEnabled()) << "the user has set what the motor did not report";
    Rig().ClearFaults();
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DATA_IS_SENT)));
    EXPECT_EQ(TakeLines().back(), "K52.1=300,K53.1=80,K54.1=3");

    Leave();
    Frame().ClosePort();
    Open(ViewKind::DesignDST);
    EXPECT_EQ(PpiValues(), "  ");
    EXPECT_FALSE(Find("send").isEnabled());
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not answer.")));
}

TEST_F(ControllerDesign, SaysThatDataIsSentOnlyWhenItIs)
{
    OpenView();
    EXPECT_EQ(TextOf("response") + ' ' + TextOf("robustness"), "50 5");
    EXPECT_NEAR(Point(0, 138), 1000, 20) << "the first start shows a design";

    Slide("robustnessSlider", 200);
    Click("designControl");
    EXPECT_TRUE(Find("refusal").isVisible());
    EXPECT_EQ(TextOf("refusal"), Caption(IDS_LOOP_NOT_STABLE));
    Screenshot(Frame(), "controller_unstable");
    EXPECT_FALSE(Find("send").isEnabled());

    for (const auto& [load, question] : {std::pair("2300", IDS_DESIGNED_FOR_LIGHT_PAYLOAD),
                                         std::pair("2301", IDS_DESIGNED_FOR_HEAVY_PAYLOAD)}) {
        Type("loadInertia", load);
        Click("designControl");
        EXPECT_FALSE(Find("refusal").isVisible());
        m_prompter.WillAnswer(Answer::No);
        Click("send");
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(EndsWith(Text(question))));
    }
    EXPECT_THAT(TakeLines(), IsEmpty());

    Frame().ClosePort();
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DESIGN_PORT_NOT_OPEN)));
    EXPECT_FALSE(Find("send").isEnabled());
}

TEST_F(ControllerDesign, SendsNothingOnceAnInputHasChangedSinceTheDesign)
{
    OpenView();
    Click("designControl");
    EXPECT_TRUE(Find("send").isEnabled());
    Type("loadInertia", "100");
    EXPECT_FALSE(Find("send").isEnabled());
    EXPECT_FALSE(Find("refusal").isVisible());
    Click("designControl");
    EXPECT_TRUE(Find("send").isEnabled());
    Type("loadInertia", "");
    EXPECT_FALSE(Find("send").isEnabled()) << "no load is shown";
    Type("loadInertia", "100");
    EXPECT_TRUE(Find("send").isEnabled()) << "the design's load again";

    Type("viscosity", "3");
    EXPECT_FALSE(Find("send").isEnabled()) << "the viscosity is one of the design's inputs";
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(TakeLines(), IsEmpty());
    EXPECT_FALSE(Find("send").isEnabled());
}

TEST_F(ControllerDesign, RefusesADesignWhoseH7TheFirmwareCannotTake)
{
    OpenView();
    Type("loadInertia", "460");
    Slide("robustnessSlider", 60);
    Click("designControl");
    EXPECT_FALSE(Find("send").isEnabled());
    EXPECT_EQ(TextOf("refusal").toStdString(),
              "h7 < 0 is not implemented in the firmware.\n Choose other Response and Robustness values and "
              "design the controller again.")
        << "the advice names this view's own inputs";
    Screenshot(Frame(), "controller_negative_h7");
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(TakeLines(), IsEmpty());
    EXPECT_EQ(Rig().Value("H7"), 38) << "as the motor came";
}

TEST_F(ControllerDesign, ASweepThatReachesItsEndIsFollowedByThePauseAndItsLine)
{
    OpenView();
    Type("endFrequency", "-1");
    Click("startIdentification");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The frequencies must lie")));

    Type("endFrequency", "19");
    IdentifyLoad();
    ASSERT_TRUE(Eventually([this] { return Rig().Lines().back() == "R7.1=32220"; }));
    const std::vector<sim::ReceivedLine> lines = Rig().TimedLines();
    EXPECT_EQ(lines[lines.size() - 2].text, "R8.1=1");
    EXPECT_GE(lines.back().time - lines[lines.size() - 2].time, std::chrono::milliseconds(1500));
    EXPECT_TRUE(Rig().Received("R6.1=20"));

    Type("maxCurrent", "2");
    RunExperiment("startIdentification");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_CHANGE_IDENTIFICATION_SETTINGS)));
}

TEST_F(ControllerDesign, AnIdentificationThatFailsOrIsStoppedLeavesTheLoadAndTheDesignAsTheyWere)
{
    OpenView();
    Type("loadInertia", "2000");
    Slide("responseSlider", 70);
    const auto design = [] {
        return QStringList{TextOf("loadInertia"), TextOf("response"), TextOf("robustness"),
                           QString::number(PositionOf("simulatedInertiaSlider")), TextOf("simulatedInertia")}
            .join(' ');
    };
    const QString before = design();

    const struct {
        const char* maxCurrent;
        bool stop;
        StringResource message;
    } identifications[] = {
        {"30", true, IDS_IDENTIFICATION_TERMINATED},
        // A load of ten rotors reaches this limit at about a quarter of the sweep.
        {"30", false, IDS_CHANGE_IDENTIFICATION_SETTINGS},
        {"2", false, IDS_CHANGE_IDENTIFICATION_SETTINGS},
    };
    for (const auto& identification : identifications) {
        Type("maxCurrent", identification.maxCurrent);
        if (identification.stop) {
            WhenDialog([](QDialog& dialog) { Click("stop", &dialog); });
            Click("startIdentification");
        } else {
            RunExperiment("startIdentification");
        }
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(identification.message)))
            << identification.maxCurrent;
        EXPECT_EQ(design(), before) << identification.maxCurrent << ", stopped " << identification.stop;
        EndStream();
    }
}

// A report of motor 1, as the motor's own sweep would give it.
void Report(std::int32_t motorEvent, std::int32_t value)
{
    TheFrame().m_hEventTarget.Send(&IEventTarget::OnMotorEvent, motorEvent, CMotorEventRecord{1, value});
}

TEST_F(ControllerDesign, TheCurrentLimitHoldsBeyondTheLastMeasuredFrequency)
{
    OpenView();
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "R8.1=1"});
    WhenDialog([this](QDialog& dialog) {
        ASSERT_TRUE(Receives("R8.1=1"));
        Report(MotorEvent::Frequency, 100);
        Report(MotorEvent::Iq1, 30);
        Report(MotorEvent::Amplitude, 10);
        Report(MotorEvent::Frequency, 101);
        Report(MotorEvent::Iq1, 31);
        EXPECT_TRUE(Receives("].1"));
        EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
    });
    Click("startIdentification");
}

TEST_F(ControllerDesign, ASweepWhoseLastCurrentReportWasLostStillEndsAtItsLastFrequency)
{
    // Every frequency but the last is measured, each giving the same inertia.
    OpenView();
    Type("endFrequency", "20");
    Type("maxCurrent", "1000");
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "R8.1=1"});
    WhenDialog([this](QDialog& dialog) {
        ASSERT_TRUE(Receives("R8.1=1"));
        for (int f = 1; f <= 20; ++f) {
            Report(MotorEvent::Frequency, f);
            if (f != 20)
                Report(MotorEvent::Iq1, f * f);
            Report(MotorEvent::Amplitude, 1000);
        }
        EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
        if (dialog.isVisible())
            Click("stop", &dialog);
    });
    Click("startIdentification");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_IDENTIFICATION_SUCCEEDED)));
    // 1.96e+04 less the rotor.
    EXPECT_NEAR(TextOf("loadInertia").toDouble(), 19600 - 460, 0.5);
}

TEST_F(ControllerDesign, UnlocksTheChosenMotorWithItsOwnValueOrSaysThatItCouldNot)
{
    OpenView();
    Rig().SetValue("K0", 4321, 2);
    Choose("motorId", 1);
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(TakeLines(), Contains("W.2=4321"));
    EXPECT_EQ(Rig().Value("H3", 2), 613);
    EXPECT_EQ(Rig().State(2).access, sim::Access::Locked);
    EXPECT_THAT(m_prompter.TakeTexts(), Contains(Text(IDS_DATA_IS_SENT)));

    const std::int32_t before = Rig().Value("H3", 3);
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%85"});
    Choose("motorId", 2);
    Click("send");
    EXPECT_THAT(TakeLines(), ElementsAre(".3", "%85.3", "%85.3")) << "asked once more, and nothing sent";
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not report")));
    EXPECT_EQ(Rig().Value("H3", 3), before);
}

TEST_F(ControllerDesign, StopInEveryProgressDialogStopsTheMotor)
{
    OpenView(sim::MotorKind::Maker, 1);
    const struct {
        const char* choice;
        const char* button;
        StringResource message;
    } experiments[] = {
        {"stepTest", "startTest", IDS_EXPERIMENT_TERMINATED},
        {"frequencyTest", "startTest", IDS_EXPERIMENT_TERMINATED},
        {"stepTest", "startIdentification", IDS_IDENTIFICATION_TERMINATED},
    };
    for (const auto& experiment : experiments) {
        Click(experiment.choice);
        WhenDialog([](QDialog& dialog) { Click("stop", &dialog); });
        Click(experiment.button);
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(experiment.message)));

        // Even a stop that comes while the script is still dwelling is not followed by its start.
        ASSERT_TRUE(Eventually([this] { return Link().m_pComm->GetDisableBlock() == 0; }));
        const std::vector<std::string> lines = TakeLines();
        const auto stop = std::ranges::find(lines, "].1");
        EXPECT_NE(stop, lines.end());
        EXPECT_EQ(std::find(stop, lines.end(), "R8.1=1"), lines.end());
    }
}

TEST_F(ControllerDesign, WatchesTheCurrentAfterTheProgressDialogIsClosed)
{
    OpenView();
    WhenDialog([](QDialog& dialog) { dialog.close(); });
    Click("startIdentification");
    EXPECT_TRUE(Receives("].1"));
    EXPECT_TRUE(Eventually([this] { return !m_prompter.Messages().empty(); }));
    EXPECT_NEAR(TextOf("estimate").toDouble(), 5060, 500);
}

TEST_F(ControllerDesign, AnIdentificationWhoseDialogWasClosedChangesTheLoadOnlyOnceItHasSucceeded)
{
    OpenView();
    Type("loadInertia", "2000");
    Type("maxCurrent", "200");
    WhenDialog([](QDialog& dialog) { dialog.close(); });
    Click("startIdentification");
    EXPECT_EQ(TextOf("loadInertia"), "2000") << "the sweep goes on";
    EXPECT_TRUE(Eventually([this] { return !m_prompter.Messages().empty(); }));
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_IDENTIFICATION_SUCCEEDED)));
    EXPECT_NEAR(TextOf("loadInertia").toDouble(), kTenRotors, kTenRotors / 10);
}

// Settings of a motor of rotor 140 g.cm^2 with a load of 1000 g.cm^2, shown in the given unit.
void PutSettingsInUnit(double unit)
{
    PutSettingsFile("HinfRudizure.ini",
                    Bytes(60.0, 2.0, 1.0, 0, 1, 5, "num=[0 0 8771.93]\r\nden=[1  0.00 0]",
                          "Num=[0.1, 60.000000]\r\nDen=[1 0]\r\n",
                          "Num=[1 10/2.000000]\r\nDen=[1 150]\r\nmul=[1 41.5 987]\r\n", 1.0, 0.3495 / 100, "",
                          60, 40, 5, 1, 0.0, 1000.0, 1667, "script", unit, 7, 7, "1", 2));
}

TEST_F(ControllerDesign, TheLightLoadTuningFollowsTheLoadWhateverItsUnit)
{
    // A motor of rotor 140 g.cm^2 whose settings show the inertias in oz.in.s^2.
    for (const double unit : {kMetricFactor, kImperialFactor}) {
        PutSettingsInUnit(unit);
        OpenView();
        const struct {
            double load;
            const char* tuning;
        } cases[] = {{1000, "50 5"}, {100, "100 1"}};
        for (const auto& c : cases) {
            Type("loadInertia", QString::number(c.load * unit, 'g', 10));
            EXPECT_EQ(TextOf("response") + ' ' + TextOf("robustness"), QString(c.tuning))
                << c.load << " g.cm^2, unit " << unit;
        }
        Leave();
    }
}

TEST_F(ControllerDesign, KeepsTheLoadInertiaWhateverItsUnit)
{
    // The file holds the load in g.cm^2.
    for (const double unit : {kMetricFactor, kImperialFactor}) {
        PutSettingsInUnit(unit);
        for (int opening = 0; opening < 2; ++opening) {
            OpenView();
            EXPECT_NEAR(TextOf("loadInertia").toDouble(), 1000 * unit, 1000 * unit * 1e-6)
                << "unit " << unit << ", opening " << opening;
            Leave();
        }
    }
}

TEST_F(ControllerDesign, ChoosingAnotherMotorEndsTheSweepOfTheMotorThatRunsIt)
{
    // The current limit is watched through the selected motor, so it would not reach the one that shakes.
    OpenView();
    Type("loadInertia", "2000");
    WhenDialog([](QDialog& dialog) { dialog.close(); });
    Click("startIdentification");
    EXPECT_TRUE(Eventually([] { return TextOf("estimate") != "460.000000"; })) << "the sweep has begun";
    EXPECT_EQ(Rig().State(1).status, sim::MotorStatus::Moving);
    TakeLines();

    Choose("motorId", 1);
    EXPECT_THAT(TakeLines(), ElementsAre("].1", ".2", "%85.2"));
    EXPECT_NE(Rig().State(1).status, sim::MotorStatus::Moving);
    AwaitEvents();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_EQ(TextOf("loadInertia"), "2000");
    EXPECT_EQ(TextOf("instruction").replace("\n", "\r\n").toStdString(), Text(IDS_IDENTIFICATION_STOPPED));
}

TEST_F(ControllerDesign, KeepsItsSettingsInThePrescribedFile)
{
    const auto file = [](std::int32_t plot, std::string_view instruction, const char* motor,
                         std::int32_t xScale, double load = 1000) {
        return Bytes(60.0, 2.0, 1.0, 0, 1, plot, "num=[0 0 8771.93]\r\nden=[1  0.00 0]",
                     "Num=[0.1, 60.000000]\r\nDen=[1 0]\r\n",
                     "Num=[1 10/2.000000]\r\nDen=[1 150]\r\nmul=[1 41.5 987]\r\n", 1.0, 0.3495 / 100,
                     instruction, 60, 40, plot, 1, 1000.0, load, 1667, "script", 1.0, 7, 7, motor, xScale);
    };
    const std::string stored = file(4, "", "9", 2);
    PutSettingsFile("HinfRudizure.ini", stored);
    OpenView();
    EXPECT_EQ(TextOf("response") + ' ' + TextOf("robustness") + ' ' + TextOf("loadInertia"), "60 2 1000");
    EXPECT_EQ(TextOf("estimate"), "140.000000");
    EXPECT_TRUE(Find<QRadioButton>("frequencyTest").isChecked());
    EXPECT_EQ(Chart().Getm_Title(), "EigenValues");

    Choose("motorId", 1);
    EXPECT_THAT(TakeLines(), ElementsAre(".2", "%85.2"));
    EXPECT_EQ(m_app->m_nCurrentMotor, 2);
    Click("designControl");
    const std::string instruction = TextOf("instruction").replace("\n", "\r\n").toStdString();
    Leave();
    EXPECT_EQ(SettingsFile("HinfRudizure.ini"), file(5, instruction, "2", 2));

    for (const std::string& damaged :
         {stored.substr(0, stored.size() - 1), file(9, "", "1", 2), file(5, "", "1", 2, INFINITY)}) {
        PutSettingsFile("HinfRudizure.ini", damaged);
        Open(ViewKind::DesignDST);
        EXPECT_EQ(TextOf("response") + ' ' + TextOf("loadInertia"), "50 460");
        Leave();
    }
}

} // namespace
} // namespace zenthra
