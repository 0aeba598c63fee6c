#pragma once

// What the tests of the three design views share.

#include "interfaces/motor_event.h"
#include "platform/archive.h"
#include "setup_tool/design/controller/controller_dst.h"
#include "setup_tool/design/hinf/hinf_design.h"
#include "setup_tool/design/stiffness/control_design_test_zt2.h"
#include "setup_tool/shell/guards.h"
#include "tests/setup_tool/support/ombrix_test.h"

#include <QAction>

namespace zenthra {

inline constexpr double kTenRotors = 4600;

inline QString TextOf(const char* name)
{
    if (const auto* editor = dynamic_cast<QPlainTextEdit*>(FindWidget(name)))
        return editor->toPlainText();
    return Find(name).property("text").toString();
}

inline int PositionOf(const char* slider)
{
    return Find<QSlider>(slider).value();
}

inline void Slide(const char* slider, int position)
{
    Find<QSlider>(slider).setValue(position);
}

inline void Choose(const char* name, int index)
{
    auto& list = Find<QComboBox>(name);
    list.setCurrentIndex(index);
    emit list.activated(index);
}

inline void ChooseMenuItem(const char* name)
{
    TheFrame().m_pCurrentView->findChild<QAction*>(name)->trigger();
}

inline CDig& Chart()
{
    return Find<CDig>("chart");
}

inline double Point(int line, int index)
{
    return Chart().Getm_nPointValue(static_cast<std::int16_t>(line), static_cast<std::int16_t>(index));
}

inline std::string Text(const StringResource& resource)
{
    return LoadString(resource).Str();
}

template <class... Fields>
std::string Bytes(const Fields&... fields)
{
    CArchiveWriter writer;
    writer(fields...);
    return writer.Bytes();
}

inline std::string SettingsFile(const char* name)
{
    return ReadFile(DataPath(name)).value_or("");
}

inline void PutSettingsFile(const char* name, const std::string& bytes)
{
    ASSERT_TRUE(ReplaceFile(DataPath(name), bytes));
}

class CDesignTest : public COmbrixTest {
protected:
    CDesignTest()
    {
        m_tools.Add<CHinfDesign>(ViewKind::HinfDesign);
        m_tools.Add<CController_DST>(ViewKind::DesignDST);
        m_tools.Add<CControlDesignTest_ZT2>(ViewKind::DesignZT2);
    }

    /// To a motor that carries ten times its rotor.
    void ConnectLoaded(sim::MotorSetup motor = {}, double timeScale = 20)
    {
        motor.load.loadInertia = kTenRotors;
        ConnectTo({.motor = motor, .motors = 3, .timeScale = timeScale});
        m_prompter.TakeTexts();
    }

    void Open(ViewKind kind)
    {
        Frame().ShowView(kind);
        ASSERT_EQ(Frame().m_nViewKind, kind);
    }

    void Leave() { Open(ViewKind::Terminal); }

    [[nodiscard]] bool Receives(const std::string& line)
    {
        return Eventually([&] { return Rig().Received(line); });
    }

    /// What the motors have heard, once a line that was queued behind all others has reached them.
    std::vector<std::string> TakeLines()
    {
        const std::string marker = "?95";
        Link().SendLine(marker);
        EXPECT_TRUE(Receives(marker));
        std::vector<std::string> lines = Rig().Lines();
        std::erase(lines, marker);
        std::erase(lines, "");
        Rig().ClearLines();
        return lines;
    }

    /// A step goes on streaming after the chart is full; the rest must not be taken for the next test's.
    void EndStream()
    {
        Link().SendLine("]");
        TakeLines();
        AwaitEvents();
    }

    /// Waits until the events that the motors have sent so far have been handled, by a target that takes
    /// them meanwhile.
    void AwaitEvents(IEventTarget* target = nullptr)
    {
        // Events come in order but can lag behind the replies, so only a later event shows that all have
        // come.
        struct PositionWatcher : QObject, IEventTarget {
            explicit PositionWatcher(IEventTarget* forward) : next(forward) {}
            void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override
            {
                if (next)
                    next->OnMotorEvent(motorEvent, record);
                seen = seen || motorEvent == MotorEvent::Position;
            }
            IEventTarget* next;
            bool seen = false;
        } watcher(target);

        const CEventTargetGuard guard(&watcher);
        Link().SendLine("?96.1");
        ASSERT_TRUE(Eventually([&] { return watcher.seen; }));
    }

    /// Clicks a button whose dialog is to end by itself.
    void RunExperiment(const char* button)
    {
        WhenDialog([](QDialog& dialog) {
            EXPECT_TRUE(TheFrame().m_bHoldPowerOn);
            Screenshot(dialog, dialog.objectName());
            EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
        });
        Click(button);
        EXPECT_FALSE(Frame().m_bHoldPowerOn);
        EXPECT_TRUE(Frame().m_hEventTarget.Is(Frame().m_pCurrentView));
    }

    static Gains DesignedGains(const DesignInputs& inputs)
    {
        CLoopDesign design;
        design.ReadEditors(inputs);
        design.DesignGains();
        return design.SendableGains().value();
    }

    /// Expects the gains of a design to reach the motor, between the lines that unlock and lock it.
    void ExpectGainsInMotor(const DesignInputs& inputs)
    {
        const Gains gains = DesignedGains(inputs);

        std::vector<std::string> expected{"W.1=1234", "H0.1=100"};
        for (std::size_t i = 0; i < gains.size(); ++i)
            expected.push_back("H" + std::to_string(i + 1) + ".1=" + std::to_string(gains[i]));
        expected.emplace_back("W.1=0");
        EXPECT_EQ(TakeLines(), expected);
        for (std::size_t i = 0; i < gains.size(); ++i)
            EXPECT_EQ(Rig().Value("H" + std::to_string(i + 1)), gains[i]);
        EXPECT_EQ(Rig().State().access, sim::Access::Locked);
    }

    /// Waits for a number of samples, and expects the measured line to keep near the simulated one.
    static void ExpectOverlay(int simulated, int measured, int samples, double tolerance)
    {
        ASSERT_TRUE(Eventually([=] { return Point(measured, samples - 1) > 0; }));
        for (int i = 0; i < samples; ++i)
            ASSERT_NEAR(Point(measured, i), Point(simulated, i), tolerance) << "sample " << i;
    }
};

} // namespace zenthra
