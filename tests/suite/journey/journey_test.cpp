// The real programs, as a user meets them.

#include "platform/files.h"
#include "platform/qt/convert.h"
#include "setup_tool/shell/settings.h"
#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/suite/journey/desktop.h"
#include "tests/suite/support/site.h"

namespace zenthra {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The object name that Qt gives to the text label of a QMessageBox.
constexpr const char* kMessageText = "qt_msgbox_label";

// Joins one simulated rig and one desktop, and splits a user's work into steps that a test puts
// together. The rig lives through the whole test, so its motor keeps its values while programs end
// and start again. Some steps build on earlier ones: Jog() expects the position that Query() has
// set.
class Journey : public testing::Test {
protected:
    // Builds a German locale in the scratch folder, so the test does not depend on those
    // installed. Only programs started afterwards get it. The assertions leave just this function,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void UseDecimalComma()
    {
        constexpr const char* kLocale = "de_DE.UTF-8";
        const QString folder = ToQString(ScratchFolder().string());
        ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", folder + '/' + kLocale}), 0);
        m_desktop.SetVariable("LOCPATH", folder);
        m_desktop.SetVariable("LC_ALL", kLocale);

        // A locale that cannot be loaded is replaced by the default one without a word, and the
        // tests would then pass with a decimal point. This asks the system whether the comma is
        // really in force.
        QProcess witness;
        witness.start("env", {"LOCPATH=" + folder, QString("LC_ALL=") + kLocale, "locale", "decimal_point"});
        witness.waitForFinished(-1);
        ASSERT_EQ(witness.readAll().toStdString(), ",\n");
    }

    void Choose(Command command)
    {
        m_desktop.ChooseMenuItem(QString("command%1").arg(static_cast<int>(command)));
    }

    void Answer(const QString& message, const QString& button)
    {
        // Waiting for the message first keeps the click from landing on an equally named button of
        // another box.
        m_desktop.AwaitText(kMessageText, message);
        m_desktop.Click("button " + button);
    }

    // Also satisfied by a line that came earlier, so steps that need a new one call ClearLines()
    // beforehand.
    void AwaitLine(const std::string& line)
    {
        m_desktop.Await(ToQString(line + " on the wire"), [&] { return m_rig.Received(line); });
    }

    /// A user tries again when a view was too busy to be left, or two clicks came too far apart.
    void Insist(const std::function<void()>& step, const QString& landmark)
    {
        // Await() gives up after 60 seconds and each try may take 15, so a step gets about four
        // chances. It must therefore be harmless to repeat.
        m_desktop.Await(landmark, [&] {
            step();
            return Eventually([&] { return m_desktop.Shows(landmark); }, std::chrono::seconds(15));
        });
    }

    void Show(Command view, const QString& landmark)
    {
        Insist([&] { Choose(view); }, landmark);
    }

    void Connect()
    {
        // The program reads its files at the start, so they have to be in place before it.
        InstallSimulatedSite();
        m_desktop.Start("ombrix");
        m_desktop.Type("port", QString::number(m_rig.ComPort()));
        m_desktop.Click("open");
        AwaitLine("K66.1=0");
        // Only the maker's own menu has this item, and it is loaded last.
        m_desktop.Text(QString("menu of command%1").arg(static_cast<int>(Command::Parvex)));
        EXPECT_EQ(kCommPortSetting.Read(), m_rig.ComPort());
    }

    void Query()
    {
        // Set in the simulator and not by a command, so the answer shown can only come from asking
        // the motor.
        m_rig.SetPosition(4711);
        m_desktop.Type("commandLine", "?96.1");
        m_desktop.Press("Return");
        m_desktop.AwaitText("response", "Px.1=4711");
    }

    void Jog()
    {
        Choose(Command::Jog);
        m_desktop.AwaitText("position", "4711");
        m_desktop.Pull("speedSlider", 30);
        m_desktop.Await("the motor to turn", [this] { return m_rig.State().position > 6000; });
        m_desktop.LetGo();
        // The position is compared only after the motor has stopped, since it would otherwise
        // change between the two readings.
        m_desktop.Await("the motor to stop", [this] { return m_rig.State().speed == 0; });
        m_desktop.AwaitText("position", QString::number(m_rig.State().position));
        // Letting go of the slider has already sent commands. With the list cleared, "].1" must
        // come from Escape.
        m_rig.ClearLines();
        m_desktop.Press("Escape");
        AwaitLine("].1");
    }

    void ChartAMove()
    {
        Show(Command::MotionChart, "draw");
        m_desktop.Type("sampling", "30");
        m_desktop.Click("xType");
        m_desktop.Click("row 1:RealPos");
        m_desktop.AwaitText("xType", "RealPos");
        m_desktop.Type("data", "P.1=-700,S.1=50,A.1=50,^.1");
        // After this, the "?96.1" awaited below shows that the chart has begun to ask for
        // positions, so the move is not started before its recording.
        m_rig.ClearLines();
        m_desktop.Click("draw");
        AwaitLine("?96.1");
        m_desktop.Click("run");
        m_desktop.AwaitText("curve", "-700");
        EXPECT_EQ(m_rig.State().position, -700);
        m_desktop.Click("stopDraw");
    }

    void ChangeAParameter()
    {
        const sim::MotorMemory before = m_rig.StoredMemory();
        Show(Command::MotorBrowser, "tree");
        m_desktop.Click("row Motor1");
        // Each press opens a node, or steps into it.
        m_desktop.Await("the tree to open", [this] {
            m_desktop.Press("Right");
            return Eventually([this] { return m_desktop.Shows("row Origin Search"); },
                              std::chrono::seconds(1));
        });
        m_desktop.Click("row Origin Search");
        Insist([this] { m_desktop.DoubleClick("row Origin Search Speed"); }, "value");
        m_desktop.Type("value", "77");
        m_desktop.Click("ok");
        m_desktop.AwaitText("row Origin Search Speed", "77");
        m_desktop.Click("apply");
        Answer("save data to motor", "OK");
        // Looks at the stored memory, not the working one, so it waits until the value would
        // survive a power cut. The banks must come through the saving unchanged.
        m_desktop.Await("K42 to be stored", [this] { return m_rig.StoredMemory().values.at("K42") == 77; });
        EXPECT_EQ(m_rig.StoredMemory().banks, before.banks);
        EXPECT_TRUE(m_rig.Received("K42.1=77"));
    }

    /// Returns H1 to H7, as the motor has them afterwards.
    std::vector<std::int32_t> DesignAndSendGains()
    {
        const std::vector<std::int32_t> before = Gains();
        Show(Command::DesignTest, "designControl");
        m_desktop.Type("loadInertia", "920.5");
        m_desktop.Click("designControl");
        m_rig.ClearLines();
        m_desktop.Click("send");
        Answer("light payload", "Yes");
        Answer("Data is sent", "OK");
        // The last line of the transfer, which locks the parameters again. Only after it are all
        // gains in place to be read.
        AwaitLine("W.1=0");
        EXPECT_NE(Gains(), before);
        EXPECT_EQ(m_rig.State().access, sim::Access::Locked);
        return Gains();
    }

    /// Returns the torque that Parvex shows, and then the presets that it saves.
    std::string SizeAnActuator()
    {
        const std::filesystem::path presets = DataPath("actuator.txt");
        // Written anew on each call, so that a second run starts from the same presets as the
        // first and their results can be compared.
        EXPECT_TRUE(ReplaceFile(presets, "mine,1,1,2.5,0.1\r\n"));
        m_desktop.Start("parvex");
        m_desktop.Click("inputTabs Motion");
        m_desktop.Click("resultTabs Torque");
        // The old torque is kept so that the wait ends with any new result, without the test
        // having to know the number.
        const QString before = m_desktop.Text("inertialTorque");
        // A fraction on purpose: a program that took the point for something other than a decimal
        // sign would arrive at another torque.
        m_desktop.Type("speed", "0.25");
        m_desktop.Click("calculate");
        m_desktop.Await("a new torque", [&] { return m_desktop.Text("inertialTorque") != before; });
        const QString torque = m_desktop.Text("inertialTorque");
        m_desktop.Type("actuators", "copy");
        m_desktop.Click("addUpdate");
        m_desktop.ChooseMenuItem("exit");
        m_desktop.AwaitExit();
        return torque.toStdString() + ' ' + ReadFile(presets).value_or("");
    }

    void Quit()
    {
        Choose(Command::Exit);
        // Throws when the program crashes or ends with an error, so each Quit() is a check too.
        m_desktop.AwaitExit();
    }

    // Reads the simulator directly, so nothing is added to the lines on the wire.
    std::vector<std::int32_t> Gains() const
    {
        std::vector<std::int32_t> gains;
        for (int number = 1; number <= 7; ++number)
            gains.push_back(m_rig.Value("H" + std::to_string(number)));
        return gains;
    }

    // Declared before the desktop and so destroyed after it: the program is ended while its port
    // still exists.
    sim::CRig m_rig{{.comPort = 3}};
    CDesktop m_desktop;
};

// The steps leave traces that the second start checks: the port number, the language, a sampling
// of 30 and a load inertia of 920.5. None of them is entered again, so they must come from what
// the program saved.
TEST_F(Journey, ANewUserCommissionsAMotor)
{
    Connect();
    Query();
    Jog();
    ChartAMove();
    ChangeAParameter();
    DesignAndSendGains();
    Choose(Command::Japanese);
    m_desktop.AwaitText("designControl", "設計");
    Quit();
    EXPECT_EQ(kLanguageSetting.Read(), "Japanese");
    EXPECT_FALSE(m_rig.HasClient());

    m_desktop.Start("ombrix");
    EXPECT_EQ(m_desktop.Text("port"), "3");
    EXPECT_EQ(m_desktop.Text("exit"), "終了");
    m_desktop.Click("open");
    m_desktop.Text(QString("menu of command%1").arg(static_cast<int>(Command::Parvex)));
    Show(Command::MotionChart, "draw");
    m_desktop.AwaitText("sampling", "30");
    Show(Command::DesignTest, "designControl");
    m_desktop.AwaitText("loadInertia", "920.5");
    Quit();
}

TEST_F(Journey, OmbrixSendsTheSameGainsWithADecimalComma)
{
    // Read before the program has touched the motor, to put it back into this state for the second
    // run.
    const std::vector<std::int32_t> factoryGains = Gains();
    Connect();
    const std::vector<std::int32_t> withPoint = DesignAndSendGains();
    Quit();

    // The second run has to begin like the first. Without the old gains, DesignAndSendGains()
    // would find no change and fail, and without an empty line list Connect() would be content
    // with the "K66.1=0" of the first run.
    std::filesystem::remove_all(DataFolder());
    for (int number = 1; number <= 7; ++number)
        m_rig.SetValue("H" + std::to_string(number), factoryGains[number - 1]);
    m_rig.ClearLines();
    ASSERT_NO_FATAL_FAILURE(UseDecimalComma());
    Connect();
    EXPECT_EQ(DesignAndSendGains(), withPoint);
    // The version keeps its point, since it is a text from the motor and no number to be written
    // in the user's manner.
    EXPECT_THAT(m_desktop.Text("motorPane").toStdString(), HasSubstr("2.08"));
    Quit();
}

TEST_F(Journey, ParvexSizesTheSameWithADecimalComma)
{
    const std::string withPoint = SizeAnActuator();
    // The digit after the zeros makes sure that the torque is not 0, as two equal zeros would
    // prove nothing. The preset "copy" has taken 2.5 from "mine" and 0.25 from the speed typed in,
    // and the file holds both with a point.
    EXPECT_THAT(withPoint, ContainsRegex("^0\\.0+[1-9].*copy,1,1,2\\.500000,.*,0\\.250000,"));
    ASSERT_NO_FATAL_FAILURE(UseDecimalComma());
    EXPECT_EQ(SizeAnActuator(), withPoint);
}

} // namespace
} // namespace zenthra
