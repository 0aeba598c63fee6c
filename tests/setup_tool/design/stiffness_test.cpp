/*
 * Drives the stiffness view against a simulated motor and checks what it reads, shows, sends and
 * keeps in its settings file. The view asks for the stiffness with %87 and sets it with H0, both
 * followed by the motor ID. Tests clear the recorded lines before an action, so that an expected
 * list holds just what that action sent. Faults are injected before the step that reads, because
 * reading happens on opening and on choosing a motor.
 */
#include "setup_tool/resources/strings/design.h"
#include "tests/setup_tool/design/design_test.h"

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class StiffnessDesign : public CDesignTest {
protected:
    void SetUp() override { ConnectLoaded({.kind = sim::MotorKind::ThirdGeneration}); }
};

TEST_F(StiffnessDesign, ReadsSendsAndTestsTheStiffness)
{
    // Differs from the 60 that the motor comes with, so the slider at 64 proves that the view read
    // it.
    Rig().SetValue("H0", 64);
    Frame().ShowDesignTest();
    EXPECT_EQ(PositionOf("stiffnessSlider"), 64);

    Slide("stiffnessSlider", 75);
    TakeLines();
    Click("send");
    EXPECT_THAT(TakeLines(), ElementsAre("H0.1=75"));
    EXPECT_EQ(Rig().Value("H0"), 75);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DATA_IS_SENT)));
    Trigger(Command::Send);
    EXPECT_THAT(TakeLines(), ElementsAre("H0.1=75"));

    RunExperiment("startTest");
    // Waits for the last point of the curve. Index 131 still being 0 shows that the curve ends at
    // 130.
    ASSERT_TRUE(Eventually([] { return Point(0, 130) > 0; }));
    EXPECT_NEAR(Point(0, 130), 1000, 100);
    EXPECT_EQ(Point(0, 131), 0);
    EXPECT_TRUE(Rig().Received("Type.1=32110"));
    Screenshot(Frame(), "stiffness_step_test");
    EndStream();

    Click("frequencyTest");
    RunExperiment("startTest");
    EXPECT_EQ(Point(0, 0), 0.628);
    EXPECT_EQ(Point(0, 1), 6.28);
    EXPECT_NEAR(Point(1, 1), 1, 0.1);
    EXPECT_GT(Point(1, 99), 0);
    EXPECT_TRUE(Rig().Received("Type.1=32220"));
    Screenshot(Frame(), "stiffness_frequency_test");

    TakeLines();
    CloseFrame();
    // Waits for the closing line to arrive; the list compared next would otherwise be read too
    // early.
    EXPECT_TRUE(Receives("K66.1=0"));
    EXPECT_THAT(Rig().Lines(), ElementsAre("K66.1=0,].1", "K66.1=0"));
}

TEST_F(StiffnessDesign, SendsNothingThatIsNoStiffnessOfAMotor)
{
    Rig().SetValue("H0", 55, 2);
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%87"});
    Open(ViewKind::DesignZT2);
    EXPECT_EQ(TextOf("stiffness"), "") << "unknown, not the slider's lowest";
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not answer.")));
    EXPECT_FALSE(Find("send").isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("stiffness").isReadOnly());
    EXPECT_EQ(Rig().Value("H0"), 60) << "as the motor came";
    TakeLines();

    // The ID becomes part of the line, as in H0.2=80. This text would give H0.1=0,^=70, where the
    // comma begins a second command. The slider is moved first, so that only the ID can stop the
    // sending.
    Find<QComboBox>("motorId").setEditText("1=0,^");
    Slide("stiffnessSlider", 70);
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor ID must")));
    EXPECT_THAT(TakeLines(), IsEmpty());

    Rig().ClearFaults();
    Choose("motorId", 1);
    EXPECT_EQ(TextOf("stiffness"), "55");
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%87"});
    Choose("motorId", 2);
    EXPECT_EQ(TextOf("stiffness"), "") << "not the stiffness of the motor chosen before";
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not answer.")));
    Screenshot(Frame(), "stiffness_unknown");
    TakeLines();
    // Moving the slider makes the stiffness known, so it can be sent although motor 3 never
    // reported its own.
    Slide("stiffnessSlider", 75);
    Click("send");
    EXPECT_THAT(TakeLines(), ElementsAre("H0.3=75"));
    m_prompter.TakeTexts();
    Frame().ClosePort();
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DESIGN_PORT_NOT_OPEN)));
}

TEST_F(StiffnessDesign, SendsOnlyAStiffnessInsideTheSlidersRange)
{
    Rig().SetValue("H0", 150);
    Open(ViewKind::DesignZT2);
    EXPECT_EQ(TextOf("stiffness"), "150") << "as the motor holds it";
    TakeLines();
    Click("send");
    // 29 and 101 lie just outside the range. The click before the loop covers the 150 that the
    // motor itself holds, which is shown but not sent back.
    for (const char* typed : {"5000", "-7", "29", "101"}) {
        Type("stiffness", typed);
        Click("send");
    }
    EXPECT_THAT(m_prompter.TakeTexts(),
                testing::Each(StartsWith("The stiffness must be a number from 30 to 100.")));
    EXPECT_THAT(TakeLines(), IsEmpty());
    EXPECT_EQ(Rig().Value("H0"), 150);

    // The upper bound itself is allowed.
    Type("stiffness", "100");
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DATA_IS_SENT)));
    EXPECT_THAT(TakeLines(), ElementsAre("H0.1=100"));
    EXPECT_EQ(Rig().Value("H0"), 100);
}

TEST_F(StiffnessDesign, ShowsTheStiffnessOfTheMotorThatItsIdNames)
{
    Rig().SetValue("H0", 60, 1);
    Rig().SetValue("H0", 80, 2);
    Open(ViewKind::DesignZT2);
    EXPECT_EQ(TextOf("stiffness"), "60");
    // Index 1 is motor 2; its 80 must replace the 60 on show, or Send would write motor 1's value
    // to it.
    Choose("motorId", 1);
    EXPECT_EQ(TextOf("stiffness"), "80");
    TakeLines();
    Click("send");
    EXPECT_THAT(TakeLines(), ElementsAre("H0.2=80"));
    EXPECT_EQ(Rig().Value("H0", 1), 60);
}

TEST_F(StiffnessDesign, KeepsItsSettingsInThePrescribedFile)
{
    using namespace std::string_literals;
    // With the motor's own value missing, the slider can only show what the file gave it.
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%87"});
    // The s suffix is needed because the text holds zero bytes, at which a plain C string would
    // end. An octal escape takes at most three digits, so the final 3 is a character of its own:
    // the motor that %87.3 asks.
    PutSettingsFile("TuningZT2.ini", "\xF4\x01\0\0\004400W\0013"s);
    Open(ViewKind::DesignZT2);
    EXPECT_EQ(PositionOf("stiffnessSlider"), 100);
    EXPECT_TRUE(Receives("%87.3"));
    Slide("stiffnessSlider", 75);
    Leave();
    EXPECT_EQ(SettingsFile("TuningZT2.ini"), "\x4B\0\0\0\004400W\0013"s);

    // Both keep the start of the file written above and spoil only its end. The slider still falls
    // to its lowest, 30, so a damaged file is dropped whole and not used in part.
    for (const std::string& damaged : {"\x4B\0\0\0\004400W\001"s, "\x4B\0\0\0\004400W\001^"s}) {
        PutSettingsFile("TuningZT2.ini", damaged);
        Open(ViewKind::DesignZT2);
        EXPECT_EQ(PositionOf("stiffnessSlider"), 30);
        Leave();
    }
}

} // namespace
} // namespace zenthra
