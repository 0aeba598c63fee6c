// A sitting that leaves nothing to chance: in each design view, every button is pressed, every question is
// answered and every dialog is worked to its end, and each time, just before, the user stops or enables the
// other motor from the toolbox. The motors flag each line that then reaches the motor named last instead of
// the view's.

#include "setup_tool/shell/controls/k_button.h"
#include "setup_tool/tools.h"
#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/suite/random_use/gestures.h"
#include "tests/suite/random_use/window_motor.h"
#include "tests/suite/support/site.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include <iostream>

namespace zenthra {
namespace {

using namespace std::chrono_literals;
using sim::MotorKind;

struct DesignSitting {
    const char* name;
    MotorKind kind;
    Command tool;
    ViewKind view;
    /// A line that shows that the view's gains reached its motor, motor 1.
    const char* written;
};

const DesignSitting kDesignSittings[] = {
    {"Hinf", MotorKind::Maker, Command::HinfDesign, ViewKind::HinfDesign, "W.1=0"},
    {"ControllerHinf", MotorKind::Maker, Command::DesignTest, ViewKind::DesignDST, "W.1=0"},
    {"ControllerPpi", MotorKind::Family, Command::DesignTest, ViewKind::DesignDST, "K52.1="},
    {"Stiffness", MotorKind::ThirdGeneration, Command::DesignTest, ViewKind::DesignZT2, "H0.1="},
};

/// Rounds through the buttons: a send needs a design that an earlier button made.
constexpr int kRounds = 2;
/// How long a dialog is left to run between two of the user's moves in it.
constexpr auto kDialogPatience = 4000ms;
/// How often another motor is named while a dialog runs.
constexpr auto kNamingInterval = 200ms;

bool IsPushButton(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return !button->isCheckable();
    return dynamic_cast<const CkButton*>(&widget) != nullptr;
}

void PrintTo(const DesignSitting& sitting, std::ostream* stream)
{
    *stream << sitting.name;
}

/// The buttons of a window or of a part of it, in the order in which they were made.
QStringList ButtonsOf(QWidget& part)
{
    QStringList names;
    for (const QWidget* control : ControlsOf(*part.window())) {
        if (IsPushButton(*control) && !control->objectName().isEmpty() && part.isAncestorOf(control))
            names += control->objectName();
    }
    return names;
}

class DesignSittingTest : public COmbrixTest, public testing::WithParamInterface<DesignSitting> {
protected:
    /// Answers every question with its first button, after the toolbox has named another motor.
    class CToolboxFirstPrompter final : public CPrompter {
    public:
        explicit CToolboxFirstPrompter(DesignSittingTest& test) : m_test(test), m_previous(SetPrompter(this))
        {
        }
        ~CToolboxFirstPrompter() override { SetPrompter(m_previous); }
        CToolboxFirstPrompter(const CToolboxFirstPrompter&) = delete;
        CToolboxFirstPrompter& operator=(const CToolboxFirstPrompter&) = delete;

        Answer Ask(const MessagePrompt& prompt) override
        {
            std::cerr << "    message " << testing::PrintToString(prompt.text.substr(0, 80)) << '\n';
            m_test.NameAnotherMotor();
            switch (prompt.buttons) {
            case Buttons::Ok: return Answer::Ok;
            case Buttons::OkCancel: return Answer::Ok;
            case Buttons::YesNo:
            case Buttons::YesNoCancel: return Answer::Yes;
            }
            return Answer::Ok;
        }

    private:
        DesignSittingTest& m_test;
        CPrompter* m_previous;
    };

    void SetUp() override
    {
        InstallSimulatedSite();
        m_tools = OmbrixTools();
        sim::MotorSetup motor{.kind = GetParam().kind};
        ConnectTo({.motor = motor, .motors = 2, .baud = 230400, .timeScale = 20});
        Frame().RunCommand(Command::Toolbox);
        ASSERT_TRUE(FindWidget("toolbox") && FindWidget("toolbox")->isVisible());
        QObject::connect(&m_dialogTurns, &QTimer::timeout, [this] { WorkDialogInFront(); });
        m_dialogTurns.start(1);
    }

    /// Tells the motors which motor the view is for.
    void Announce() { Rig().SetWindowMotor(MotorOfWindow(TheFrame())); }

    /// Stops or enables the motor that the view does not show, through the toolbox.
    void NameAnotherMotor()
    {
        const std::optional<int> shown = MotorOfWindow(TheFrame());
        ASSERT_TRUE(shown);
        QWidget& toolbox = *FindWidget("toolbox");
        auto& list = Find<QComboBox>("motor", &toolbox);
        const int other = list.findText(QString::number(*shown == 1 ? 2 : 1));
        list.setCurrentIndex(other);
        emit list.activated(other);
        const bool stop = std::exchange(m_bStopNext, !m_bStopNext);
        QWidget& button = Find(stop ? "stop" : "enable", &toolbox);
        const std::string line = (stop ? "]." : "(.") + list.currentText().toStdString();
        const auto heard = [&] { return std::ranges::count(Rig().Lines(), line); };
        const auto before = heard();
        std::cerr << "toolbox " << line << '\n';
        ClickAt(button, button.rect().center());
        // Only once the motors have heard it is it the line that named a motor last.
        ASSERT_TRUE(Eventually([&] { return heard() > before; })) << line;
        Announce();
    }

    void PressEveryButton()
    {
        for (int round = 0; round < kRounds; ++round) {
            for (const QString& name : ButtonsOf(*Frame().m_pCurrentView)) {
                QWidget* button = FindWidget(name, Frame().m_pCurrentView);
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                NameAnotherMotor();
                std::cerr << "press " << name.toStdString() << '\n';
                ClickAt(*button, button->rect().center());
                Settle();
            }
        }
    }

    /// A dialog that a button opened is worked as the view's: now and then another motor is named, then one
    /// of its buttons pressed, and when none is left, it is closed.
    void WorkDialogInFront()
    {
        QWidget* front = QApplication::activeModalWidget();
        if (!front || front == m_pWorking)
            return;
        if (front != m_pDialog) {
            m_pDialog = front;
            m_pressed.clear();
            m_nextNaming = Clock::now();
            m_nextMove = Clock::now() + kDialogPatience;
            return;
        }
        // Again and again while the dialog runs, so that the lines with which the view reacts to its motor's
        // reports come after one.
        if (Clock::now() >= m_nextNaming) {
            m_nextNaming = Clock::now() + kNamingInterval;
            NameAnotherMotor();
        }
        if (Clock::now() < m_nextMove)
            return;
        const QPointer<QWidget> dialog = front;
        const QPointer<QWidget> outer = std::exchange(m_pWorking, front);
        NameAnotherMotor();
        const QStringList buttons = ButtonsOf(*front);
        const auto next =
            std::ranges::find_if(buttons, [this](const QString& name) { return !m_pressed.contains(name); });
        if (next == buttons.end()) {
            std::cerr << "close " << front->objectName().toStdString() << '\n';
            front->close();
        } else if (QWidget* button = FindWidget(*next, front)) {
            m_pressed += *next;
            std::cerr << "press " << front->objectName().toStdString() << '/' << next->toStdString() << '\n';
            ClickAt(*button, button->rect().center());
        }
        m_pWorking = outer;
        m_nextMove = Clock::now() + kDialogPatience;
        if (!dialog)
            m_pDialog = nullptr;
    }

    static void ExpectNothingFlagged(const sim::CRig& rig)
    {
        for (const sim::FlaggedCommand& flagged : rig.Flagged())
            ADD_FAILURE() << flagged.command << " in \"" << flagged.line << "\": " << flagged.why;
    }

    CToolboxFirstPrompter m_toolboxFirst{*this};

private:
    using Clock = std::chrono::steady_clock;

    QTimer m_dialogTurns;
    QPointer<QWidget> m_pDialog;
    QPointer<QWidget> m_pWorking;
    QStringList m_pressed;
    Clock::time_point m_nextNaming;
    Clock::time_point m_nextMove;
    bool m_bStopNext = true;
};

TEST_P(DesignSittingTest, EveryLineOfTheViewReachesItsMotorWhateverTheToolboxNamed)
{
    Frame().RunCommand(GetParam().tool);
    ASSERT_EQ(Frame().m_nViewKind, GetParam().view);
    Announce();
    PressEveryButton();
    // Leaving stops the view's motor.
    NameAnotherMotor();
    Frame().RunCommand(Command::Terminal);
    Settle();
    ASSERT_EQ(Frame().m_nViewKind, ViewKind::Terminal);

    EXPECT_TRUE(std::ranges::any_of(Rig().Lines(), [](const std::string& line) {
        return line.starts_with(GetParam().written);
    })) << "the gains never reached the view's motor";
    ExpectNothingFlagged(Rig());
}

INSTANTIATE_TEST_SUITE_P(Suite, DesignSittingTest, testing::ValuesIn(kDesignSittings),
                         [](const auto& sitting) { return sitting.param.name; });

} // namespace
} // namespace zenthra
