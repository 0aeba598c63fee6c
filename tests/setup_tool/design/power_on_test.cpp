#include "tests/setup_tool/design/design_test.h"

#include <filesystem>

namespace zenthra {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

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
        std::filesystem::remove(DataPath(view.file));
        Open(view.kind);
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
        WhenDialog([&](QDialog& dialog) {
            if (dialog.objectName() == "autoTune")
                Click("startAutoTuning", &dialog);
            Rig().PowerCycle();
            // The step test's dialog goes by itself within this time.
            PumpFor(kPowerOnAnswer);
            EXPECT_EQ(Frame().m_nViewKind, experiment.view);
        });
        Click(experiment.start);
        PumpFor(kPowerOnAnswer);
        Settle();
        EXPECT_EQ(Frame().m_nViewKind, experiment.view);
        EXPECT_TRUE(Frame().m_hEventTarget.Is(Frame().m_pCurrentView));
        m_prompter.TakeTexts();
    }
}

} // namespace
} // namespace zenthra
