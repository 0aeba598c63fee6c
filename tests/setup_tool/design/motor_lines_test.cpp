// The design views act on the motor that they show, whichever motor another window named last.

#include "setup_tool/resources/strings/design.h"
#include "tests/setup_tool/design/design_test.h"

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DesignMotorLines : public CDesignTest {
protected:
    /// As the emergency toolbox leaves the line after its Stop or Enable for that motor.
    void NameLast(int motor)
    {
        Link().SendLine(FormatText("?96.%d", motor));
        TakeLines();
    }

    bool IsMoving(int motor) { return Rig().State(motor).status == sim::MotorStatus::Moving; }

    void StartLongMove(int motor)
    {
        Rig().SetValue("P0", 1'000'000'000, motor);
        Link().SendLine(FormatText("^.%d", motor));
        ASSERT_TRUE(Eventually([&] { return IsMoving(motor); }));
    }

    std::vector<std::int32_t> GainsIn(int motor)
    {
        std::vector<std::int32_t> gains;
        for (int gain = 1; gain <= 7; ++gain)
            gains.push_back(Rig().Value("H" + std::to_string(gain), motor));
        return gains;
    }

    static QString SelectedMotor() { return Find<QComboBox>("motorId").currentText(); }
    static QString PpiValues()
    {
        return TextOf("robustness") + ' ' + TextOf("response") + ' ' + TextOf("velocityI");
    }
};

TEST_F(DesignMotorLines, TheHinfinityViewUnlocksWritesAndLocksItsOwnMotor)
{
    ConnectLoaded({.kind = sim::MotorKind::Maker, .makerToken = true});
    Rig().SetValue("K0", 4321, 2);
    const std::vector<std::int32_t> before = GainsIn(2);
    Open(ViewKind::HinfDesign);
    NameLast(2);

    Click("designGains");
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(testing::AllOf(StartsWith("The Gains of Hinf Controller\r\nH1 = "),
                                           testing::EndsWith(Text(IDS_DESIGNED_FOR_HEAVY_PAYLOAD)))));
    TakeLines();

    const Gains designed = DesignedGains({DefaultPlantText(1), kDefaultW1Text, kDefaultW2Text,
                                          PlantGain(kTenRotors + 460), 50, 5, 1, 0.009706});
    EXPECT_EQ(GainsIn(1), std::vector<std::int32_t>(designed.begin(), designed.end()));
    EXPECT_EQ(GainsIn(2), before);
    for (const int motor : {1, 2})
        EXPECT_EQ(Rig().State(motor).access, sim::Access::Locked) << "motor " << motor;
}

/// A reply to another query can arrive within the exchange that asks for the unlocking value; only the
/// motor's K0 unlocks, and nothing of the other reply goes out with the gains.
TEST_F(DesignMotorLines, OnlyTheMotorsOwnAnswerUnlocksTheGains)
{
    ConnectLoaded({.kind = sim::MotorKind::Maker, .makerToken = true});
    const std::vector<std::int32_t> before = GainsIn(1);
    const std::vector<std::int32_t> others = GainsIn(2);
    Rig().Inject({.kind = sim::FaultKind::Answer,
                  .at = "%85",
                  .text = "Ux.2=0\r\nK0=1234,iaOffset=2051,ibOffset=2044,Kt=10000,\r\n"});
    Open(ViewKind::HinfDesign);
    Rig().ClearFaults();

    Click("designGains");
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    m_prompter.TakeTexts();
    const std::vector<std::string> lines = TakeLines();
    EXPECT_THAT(lines, testing::Contains("W.1=1234"));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::StartsWith("K0"))));
    EXPECT_NE(GainsIn(1), before) << "motor 1 took the design";
    EXPECT_EQ(GainsIn(2), others);
    EXPECT_THAT(Rig().Flagged(), testing::IsEmpty());
}

/// A password cut short would unlock nothing, and the motor would refuse the gains behind it.
TEST_F(DesignMotorLines, AnUnlockingValueCutShortSendsNoGains)
{
    ConnectLoaded({.kind = sim::MotorKind::Maker, .makerToken = true});
    const std::vector<std::int32_t> before = GainsIn(1);
    Rig().Inject({.kind = sim::FaultKind::CutShort, .at = "%85", .keep = 5});
    Open(ViewKind::HinfDesign);
    m_prompter.TakeTexts();

    Click("designGains");
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not report the value")));
    EXPECT_THAT(TakeLines(), testing::Not(testing::Contains(StartsWith("W.1="))));
    EXPECT_EQ(GainsIn(1), before);
}

TEST_F(DesignMotorLines, LeavingAViewStopsItsOwnMotorAndNoOther)
{
    ConnectLoaded({.kind = sim::MotorKind::ThirdGeneration, .makerToken = true});
    for (const ViewKind kind : {ViewKind::HinfDesign, ViewKind::DesignDST, ViewKind::DesignZT2}) {
        Open(kind);
        m_prompter.TakeTexts();
        StartLongMove(1);
        StartLongMove(2);
        NameLast(2);
        Leave();
        TakeLines();
        EXPECT_TRUE(Eventually([this] { return !IsMoving(1); })) << static_cast<int>(kind);
        EXPECT_TRUE(IsMoving(2)) << static_cast<int>(kind);
        Link().SendLine("].2");
        TakeLines();
    }
}

TEST_F(DesignMotorLines, TheIdentificationShakesAndStopsTheChosenMotorOnly)
{
    ConnectLoaded({.kind = sim::MotorKind::Maker, .makerToken = true});
    Open(ViewKind::DesignDST);
    Choose("motorId", 1);
    StartLongMove(1);
    TakeLines();

    // The toolbox names motor 1 while motor 2 sweeps, and the current limit ends the sweep.
    WhenDialog([this](QDialog& dialog) {
        ASSERT_TRUE(Eventually([this] { return IsMoving(2); }));
        NameLast(1);
        EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
    });
    Click("startIdentification");
    m_prompter.TakeTexts();
    TakeLines();
    EXPECT_TRUE(Eventually([this] { return !IsMoving(2); }));
    EXPECT_TRUE(IsMoving(1));
    EXPECT_EQ(Rig().Value("K66", 1), 0) << "motor 1 was never asked to stream";
}

TEST_F(DesignMotorLines, ThePpiViewReadsAndWritesTheGainsOfTheMotorItShows)
{
    ConnectLoaded({.kind = sim::MotorKind::Family});
    for (const auto& [motor, gain] : {std::pair(1, 200), std::pair(2, 60), std::pair(3, 150)})
        Rig().SetValue("K52", gain, motor);
    m_app->m_nCurrentMotor = 2;
    NameLast(1);
    Open(ViewKind::DesignDST);
    EXPECT_EQ(SelectedMotor(), "2");
    EXPECT_EQ(PpiValues(), "60 200 2");

    NameLast(1);
    Slide("robustnessSlider", 70);
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DATA_IS_SENT)));
    TakeLines();
    EXPECT_EQ(Rig().Value("K52", 2), 70);
    EXPECT_EQ(Rig().Value("K52", 1), 200);

    Choose("motorId", 2);
    EXPECT_EQ(PpiValues(), "150 200 2");
    EXPECT_TRUE(Find("send").isEnabled());

    // A gain that the motor does not report is not shown, and nothing is sent with it.
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "K53"});
    Choose("motorId", 0);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not answer.")));
    EXPECT_EQ(PpiValues(), "200  2");
    EXPECT_FALSE(Find("send").isEnabled());
}

} // namespace
} // namespace zenthra
