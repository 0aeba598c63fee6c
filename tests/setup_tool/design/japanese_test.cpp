/*
 * Walks through the three design views with the language set to Japanese and checks titles, labels
 * and messages, taking screenshots on the way. The walk is one long test whose steps share a motor
 * and a frame. Faults are injected before the step that is to meet them, and cleared before the
 * next one that needs answers.
 */
#include "tests/setup_tool/design/design_test.h"

namespace zenthra {
namespace {

class DesignInJapanese : public CDesignTest {
protected:
    // The title is checked from within the handler, because the dialog exists just while the click
    // is being handled.
    void ExpectWindow(const char* button, const char* title)
    {
        WhenDialog([title](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), title);
            Screenshot(dialog, dialog.objectName() + "_ja");
        });
        Click(button);
    }
};

TEST_F(DesignInJapanese, EveryWindowSpeaksIt)
{
    ConnectLoaded({.kind = sim::MotorKind::Family});
    Frame().SetLanguage(Language::Japanese);

    // The reply to "%85" carries the value that enables writing. Without it the send ends in a
    // message and does not reach the question about the gains.
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%85"});
    Open(ViewKind::HinfDesign);
    EXPECT_EQ(Find<CkButton>("send").GetCaption(), "モータへ送信");
    Click("designGains");
    Click("send");
    EXPECT_THAT(m_prompter.TakeTexts(), testing::ElementsAre(testing::StartsWith(
                                            "書き込み許可の値をモータから取得できなかったため")));
    Rig().ClearFaults();
    EXPECT_EQ(Chart().Getm_Title(), "ステップ応答");
    Screenshot(Frame(), "hinf_ja");
    ExpectWindow("determineLoadInertia", "オートチューニング");

    Open(ViewKind::DesignZT2);
    EXPECT_EQ(TextOf("send"), "送信");
    Screenshot(Frame(), "stiffness_ja");
    // The view asks the motor while it opens, so it is opened a second time to run into the fault.
    // It must then keep "send" disabled.
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "%87"});
    Open(ViewKind::DesignZT2);
    EXPECT_FALSE(Find("send").isEnabled());
    EXPECT_THAT(m_prompter.TakeTexts(), testing::Contains(testing::StartsWith("モータから応答がありません")));
    Screenshot(Frame(), "stiffness_unknown_ja");
    Rig().ClearFaults();

    Open(ViewKind::DesignDST);
    EXPECT_EQ(TextOf("robustnessLabel") + TextOf("responseLabel") + TextOf("velocityILabel"),
              "位置Pゲイン速度Pゲイン速度Iゲイン");
    Screenshot(Frame(), "ppi_ja");
    ExpectWindow("startTest", "ステップ応答");
    Click("frequencyTest");
    ExpectWindow("startTest", "周波数応答");
    ExpectWindow("startIdentification", "イナーシャの同定");

    // A gain that does not come leaves its field empty, so that no made-up number is shown.
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "K53"});
    Open(ViewKind::DesignDST);
    EXPECT_EQ(TextOf("response"), "");
    Screenshot(Frame(), "ppi_unknown_gains_ja");
    Rig().ClearFaults();
    // Drops the messages of the steps above, since the check after the power-on expects exactly
    // one.
    m_prompter.TakeTexts();
    // A power-on of the motor is read again, and a gain that does not come is as unknown.
    Choose("motorId", 1);
    // The fault must be in place before the power cycle, as the view reads the gains again by
    // itself.
    Rig().Inject({.kind = sim::FaultKind::Silent, .at = "K52"});
    Rig().PowerCycle(2);
    EXPECT_TRUE(Eventually([] { return TextOf("robustness").isEmpty(); }));
    Screenshot(Frame(), "ppi_unknown_after_power_on_ja");
    EXPECT_THAT(m_prompter.TakeTexts(),
                testing::ElementsAre(testing::StartsWith("モータから応答がありません")));
    Rig().ClearFaults();

    // The flag is changed before the view is opened again, which then offers the robustness slider
    // and the refusal text used below.
    Frame().m_bNoVendorToken = false;
    Open(ViewKind::DesignDST);
    Slide("robustnessSlider", 200);
    EXPECT_TRUE(TextOf("refusal").startsWith("閉ループ系が不安定です。"));
    Screenshot(Frame(), "controller_unstable_ja");

    // This loop is stable, yet its design has a negative h7. The refusal must name that reason and
    // the two settings to change, response and robustness.
    Type("loadInertia", "460");
    Slide("robustnessSlider", 60);
    Click("designControl");
    EXPECT_TRUE(TextOf("refusal").startsWith("ファームウェアは h7 < 0"));
    EXPECT_TRUE(TextOf("refusal").contains("応答性とロバスト性")) << TextOf("refusal").toStdString();
    Screenshot(Frame(), "controller_negative_h7_ja");
}

} // namespace
} // namespace zenthra
