/*
 * Switches simulated motors off and on while a design view is open and checks what becomes of the
 * view and its values. An idle view gives way to the terminal, a running experiment keeps its
 * view, and a view of a motor that kept its connection reads the values again. That last part is
 * proved by pressing Send afterwards: the motor must end up with what it stored, not with what the
 * view had read earlier. Calls to TakeLines and TakeTexts whose result is dropped clear the
 * record, so that the next check sees only its own step.
 */
#include "setup_tool/resources/strings/design.h"
#include "tests/setup_tool/design/design_test.h"

#include <filesystem>

namespace zenthra::sim {

// Lets a failed check of Rig().Flagged() name the command and the reason.
inline void PrintTo(const FlaggedCommand& flagged, std::ostream* stream)
{
    *stream << flagged.command << " (" << flagged.why << ')';
}

} // namespace zenthra::sim

namespace zenthra {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Longer than the frame waits before it answers a motor's power-on.
constexpr auto kPowerOnAnswer = 1500ms;

class DesignPowerOn : public CDesignTest {
protected:
    void SetUp() override { ConnectLoaded({.kind = sim::MotorKind::ThirdGeneration}, 1); }
};

TEST_F(DesignPowerOn, EveryViewGivesWayToTheTerminalAndKeepsItsSettings)
{
    const struct {
        ViewKind kind;
        const char* file;
    } views[] = {
        {ViewKind::HinfDesign, "Hinf.ini"},
        {ViewKind::DesignDST, "HinfRudizure.ini"},
        {ViewKind::DesignZT2, "TuningZT2.ini"},
    };
    for (const auto& view : views) {
        // Starts without a settings file, so that finding one later proves that leaving the view
        // wrote it.
        std::filesystem::remove(DataPath(view.file));
        Open(view.kind);
        // Drops the lines sent while opening; the K66.1=0 expected below must come after the
        // power-on.
        TakeLines();
        Rig().PowerCycle();
        ASSERT_TRUE(Eventually([this] { return Frame().m_nViewKind == ViewKind::Terminal; }));
        Settle();
        EXPECT_FALSE(SettingsFile(view.file).empty()) << view.file;
        EXPECT_THAT(TakeLines(), Contains("K66.1=0")) << view.file;
    }
}

TEST_F(DesignPowerOn, AnExperimentKeepsItsViewThroughAPowerOn)
{
    const struct {
        ViewKind view;
        const char* choice;
        const char* start;
    } experiments[] = {
        {ViewKind::HinfDesign, nullptr, "determineLoadInertia"},
        {ViewKind::DesignDST, "stepTest", "startIdentification"},
        {ViewKind::DesignDST, "frequencyTest", "startTest"},
        {ViewKind::DesignDST, "stepTest", "startTest"},
        {ViewKind::DesignZT2, "frequencyTest", "startTest"},
        {ViewKind::DesignZT2, "stepTest", "startTest"},
    };
    for (const auto& experiment : experiments) {
        SCOPED_TRACE(experiment.start);
        Open(experiment.view);
        if (experiment.choice)
            Click(experiment.choice);
        // The handler has to be in place before the click on the start button, which brings the
        // dialog up.
        WhenDialog([&](QDialog& dialog) {
            // This dialog waits for a button of its own. Without the click the power-on would meet
            // an experiment that has not begun.
            if (dialog.objectName() == "autoTune")
                Click("startAutoTuning", &dialog);
            Rig().PowerCycle();
            // The step test's dialog goes by itself within this time.
            PumpFor(kPowerOnAnswer);
            EXPECT_EQ(Frame().m_nViewKind, experiment.view);
        });
        Click(experiment.start);
        // Waits once more after the dialog has gone, since an answer to the power-on that was only
        // put off would change the view now.
        PumpFor(kPowerOnAnswer);
        Settle();
        EXPECT_EQ(Frame().m_nViewKind, experiment.view);
        // The motor's events must be back with the view and not still with the closed dialog.
        EXPECT_TRUE(Frame().m_hEventTarget.Is(Frame().m_pCurrentView));
        m_prompter.TakeTexts();
    }
}

/// A motor on a supply of its own comes back with what it stored, and the view that shows it goes on.
class DesignReadAfterPowerOn : public CDesignTest {
protected:
    static QString PpiValues()
    {
        // An unknown gain leaves its place empty: with K53 missing, 200 and 3 stand with two
        // spaces between them.
        return TextOf("robustness") + ' ' + TextOf("response") + ' ' + TextOf("velocityI");
    }
};

TEST_F(DesignReadAfterPowerOn, ThePpiViewReadsTheGainsAgainAndSendsNothingItReadBefore)
{
    ConnectLoaded({.kind = sim::MotorKind::Family});
    // The stored values of motor 2. K54 is not overwritten below, so it reads 3 before and after
    // the power-on.
    for (const auto& [gain, value] : {std::pair("K52", 200), std::pair("K53", 80), std::pair("K54", 3)})
        Rig().SetValue(gain, value, 2);
    m_app->m_nCurrentMotor = 2;
    Open(ViewKind::DesignDST);
    // Gains that were written and not stored.
    Link().SendLine("K52.2=60,K53.2=90");
    // The list counts from 0, so 1 picks motor 2. Choosing it makes the view read the gains, here
    // the unstored 60 and 90.
    Choose("motorId", 1);
    ASSERT_EQ(PpiValues(), "60 90 3");

    Rig().PowerCycle(2);
    EXPECT_TRUE(Eventually([] { return PpiValues() == "200 80 3"; }));
    // Had the view kept its earlier numbers, this would write 60 and 90 over the stored 200 and
    // 80.
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DATA_IS_SENT)));
    TakeLines();
    EXPECT_EQ(Rig().Value("K52", 2), 200);
    EXPECT_EQ(Rig().Value("K53", 2), 80);
    EXPECT_EQ(Rig().Value("K52", 1), 50) << "the other motor keeps its own";
    EXPECT_THAT(Rig().Flagged(), IsEmpty());

    // A gain that cannot be read after the power-on is as unknown as one that could not be read at opening.
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "K53"});
    Rig().PowerCycle(2);
    EXPECT_TRUE(Eventually([] { return PpiValues() == "200  3"; }));
    Screenshot(Frame(), "ppi_unknown_after_power_on");
    EXPECT_FALSE(Find("send").isEnabled());
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not answer.")));
}

TEST_F(DesignReadAfterPowerOn, TheStiffnessViewReadsTheStiffnessAgainAndSendsNothingItReadBefore)
{
    ConnectLoaded({.kind = sim::MotorKind::ThirdGeneration});
    Rig().SetValue("H0", 64, 2);
    Open(ViewKind::DesignZT2);
    Choose("motorId", 1);
    // Goes past the view, which learns of the 75 only when the motor is chosen again.
    Link().SendLine("H0.2=75");
    Choose("motorId", 1);
    ASSERT_EQ(TextOf("stiffness"), "75");

    Rig().PowerCycle(2);
    EXPECT_TRUE(Eventually([] { return TextOf("stiffness") == "64"; }));
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(Text(IDS_DATA_IS_SENT)));
    TakeLines();
    EXPECT_EQ(Rig().Value("H0", 2), 64);
    EXPECT_EQ(Rig().Value("H0", 1), 60);
    EXPECT_THAT(Rig().Flagged(), IsEmpty());

    Link().SendLine("H0.2=75");
    Choose("motorId", 1);
    // %87 is the request for the stiffness. With no reply the field must go empty instead of
    // keeping 75, and both the button and the menu command must refuse to send.
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "%87"});
    Rig().PowerCycle(2);
    EXPECT_TRUE(Eventually([] { return TextOf("stiffness").isEmpty(); }));
    Screenshot(Frame(), "stiffness_unknown_after_power_on");
    EXPECT_FALSE(Find("send").isEnabled());
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not answer.")));
    EXPECT_FALSE(Frame().IsCommandEnabled(Command::Send));
}

/// A dialog that holds the power-on off has the motor's events; the view reads again once it is closed.
TEST_F(DesignReadAfterPowerOn, AViewReadsAgainWhatAPowerOnBehindItsDialogMayHaveChanged)
{
    ConnectLoaded({.kind = sim::MotorKind::Family});
    Rig().SetValue("K52", 200);
    Open(ViewKind::DesignDST);
    Link().SendLine("K52.1=60");
    Choose("motorId", 0);
    ASSERT_EQ(TextOf("robustness"), "60");
    Click("frequencyTest");
    WhenDialog([&](QDialog& dialog) {
        // The view cannot answer this power-on, as the dialog has the motor's events. The field
        // still shows the unstored 60 until the dialog is stopped.
        Rig().PowerCycle();
        PumpFor(kPowerOnAnswer);
        Click("stop", &dialog);
    });
    Click("startTest");
    m_prompter.TakeTexts();
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::DesignDST);
    // Checked without waiting: the gains have been read again by the time the click on startTest
    // returns.
    EXPECT_EQ(TextOf("robustness"), "200");
    Click("send");
    TakeLines();
    EXPECT_EQ(Rig().Value("K52"), 200);
    EXPECT_THAT(Rig().Flagged(), IsEmpty());
}

TEST_F(DesignReadAfterPowerOn, GainsWithoutTheValueThatUnlocksThemAreNotSent)
{
    ConnectLoaded({.kind = sim::MotorKind::Maker, .makerToken = true});
    const std::int32_t before = Rig().Value("H3");
    // Withholds the reply to %85, the value that has to be known before gains may be sent.
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%85"});
    Open(ViewKind::HinfDesign);
    Click("designGains");
    // Forgets the requests made while opening, so that the single %85.1 below is the one that Send
    // makes.
    Rig().ClearLines();
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(StartsWith("The motor did not report the value")));
    EXPECT_THAT(TakeLines(), ElementsAre("%85.1")) << "asked once more, and nothing sent";
    EXPECT_EQ(Rig().Value("H3"), before);

    Rig().ClearFaults();
    // The reply to the line that marked the end of the lines is on its way.
    PumpFor(200ms);
    // The answer is laid ready beforehand because the question about the heavy payload comes up
    // during the click.
    m_prompter.WillAnswer(Answer::Yes);
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(testing::EndsWith(Text(IDS_DESIGNED_FOR_HEAVY_PAYLOAD))));
    // Neither the order nor the lines with the gains are checked here; the changed H3 shows that
    // gains arrived.
    EXPECT_THAT(TakeLines(), testing::IsSupersetOf({"%85.1", "W.1=1234", "W.1=0"}));
    EXPECT_NE(Rig().Value("H3"), before);
}

} // namespace
} // namespace zenthra
