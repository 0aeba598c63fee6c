/*
 * Drives the terminal of the running program against simulated motors and checks both ends of each
 * exchange: the panes on screen and the lines the rig received. Tests connect through Start(),
 * work the controls by name, and then read Pane() and TakeLines(). Since TakeLines() also empties
 * the rig's log, each call reports what came after the previous one, and the order of the calls
 * decides which step is measured. Answers, moves and new views arrive while messages are pumped,
 * so they are awaited with Eventually() or Shows().
 */
#include "platform/files.h"
#include "setup_tool/shell/controls/k_button.h"
#include "setup_tool/shell/dialogs/email_dialog.h"
#include "setup_tool/shell/files/mailer.h"
#include "setup_tool/shell/terminal/motor_view.h"
#include "setup_tool/shell/terminal/remote_help.h"
#include "setup_tool/shell/terminal/text_pane.h"
#include "tests/setup_tool/shell/terminal/terminal_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace zenthra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Terminal : public CTerminalFixture {
protected:
    // Find() throws when the current windows hold no such pane, so a misspelt name ends the test
    // instead of comparing an empty text.
    static std::string Pane(const char* name) { return Find<CTextPane>(name).Text().Str(); }
    static QString SelectedMotor() { return Find<QComboBox>("motor").currentText(); }
    // The newline becomes a press of Return in Type(), and that submits the line.
    static void Enter(const QString& line) { Type("commandLine", line + '\n'); }

    [[nodiscard]] static bool Shows(const char* response)
    {
        // The pane is read anew on each try, because the answer comes in while messages are pumped
        // and may follow other text.
        return Eventually([&] { return CText(Pane("response")).Contains(response); });
    }
};

// A new terminal asks motor 1 for its status although motor 2 is selected, and sends K66=0 to
// motors 15 down to 1, present or not.
TEST_F(Terminal, OpensWithAStatusQueryAndStopsAllStreams)
{
    Start({.motors = 2});
    Enter("K67.2=5,K66.2=2");
    Choose("motor", "2");
    // Drops the setup lines, so that the comparison below starts at the command.
    TakeLines();

    Trigger(Command::Terminal);
    WireLines expected = {"?99.1"};
    // With the query this makes 16 lines, from K66.15=0 down to K66.1=0; the order is part of the
    // check.
    for (int motor = 15; motor >= 1; --motor)
        expected.push_back(FormatText("K66.%d=0", motor).Str());
    // The K66 lines reach the motors but are left out of the pane, which holds just the query.
    EXPECT_EQ(Pane("sent"), "?99.1\r\n");
    EXPECT_EQ(Pane("response"), "");
    EXPECT_EQ(SelectedMotor(), "2");
    EXPECT_EQ(TakeLines(), expected);
}

TEST_F(Terminal, SendsATypedLineAndShowsTheAnswer)
{
    Start({.motors = 3});
    Rig().SetPosition(4321, 3);
    Click("clearSent");
    // A blank line sends nothing and leaves no trace in the pane; the next one loses its leading
    // spaces before it goes out.
    Enter("   ");
    Enter("  ?96.3");
    EXPECT_TRUE(Shows("Px.3=4321\r\n"));
    // The selection follows the address in the typed line: ".3" moves the list to motor 3.
    EXPECT_EQ(SelectedMotor(), "3");
    EXPECT_EQ(Find<QLineEdit>("commandLine").text(), "");

    // Address 16 is sent as typed but does not become the selected motor, so the list stays at 3.
    Enter("].16");
    EXPECT_EQ(SelectedMotor(), "3");
    EXPECT_EQ(Pane("sent"), "?96.3\r\n].16\r\n");
    EXPECT_THAT(TakeLines(), ElementsAre("?96.3", "].16"));
    Click("clearResponse");
    EXPECT_EQ(Pane("response"), "");
}

TEST_F(Terminal, AnswersALineTypedWhileItIsStillOpening)
{
    Start();
    // Queued before the command, the timer fires as soon as the opening terminal pumps messages,
    // so the line is typed in the middle of the opening exchange.
    QTimer::singleShot(0, &Frame(), [] { Enter("?96.1"); });
    Trigger(Command::Terminal);
    EXPECT_TRUE(Shows("Px.1=0"));
}

TEST_F(Terminal, ButtonsAddressTheSelectedMotorAndBank)
{
    // Each button with the lines it must send for bank 7 and motor 12. The bank appears in two of
    // them, "[7.12" and "?7.12"; bankStop and bankStopAfter send their line twice, where the two
    // pause buttons send it once.
    const std::pair<const char*, WireLines> buttons[] = {{"bankStart", {"[7.12"}},
                                                         {"bankStop", {"].12", "].12"}},
                                                         {"bankPause", {"].12"}},
                                                         {"bankPrevious", {"<.12"}},
                                                         {"bankStopAfter", {"}.12", "}.12"}},
                                                         {"bankPauseAfter", {"}.12"}},
                                                         {"bankNext", {">.12"}},
                                                         {"bankQuery", {"?7.12"}},
                                                         {"positions", {"?91.12"}},
                                                         {"accels", {"?93.12"}},
                                                         {"speeds", {"?92.12"}},
                                                         {"timers", {"?94.12"}},
                                                         {"parameters", {"?90.12"}},
                                                         {"dynamic", {"?.12"}},
                                                         {"status", {"?99.12"}},
                                                         {"torque", {"?98.12"}},
                                                         {"error", {"?95.12"}},
                                                         {"position", {"?96.12"}},
                                                         {"speed", {"?97.12"}},
                                                         {"originSearch", {"|.12"}},
                                                         {"setOrigin", {"|2.12"}},
                                                         {"enable", {"(.12"}},
                                                         {"disable", {").12"}}};
    Start();
    Click("clearSent");
    Choose("bank", "7");
    Choose("motor", "12");
    EXPECT_EQ(m_app->m_nCurrentMotor, 12);

    // Choosing a motor sends a status query of its own, so that line precedes those of the
    // buttons; choosing the bank sends nothing.
    WireLines expected = {"?99.12"};
    for (const auto& button : buttons) {
        Click(button.first);
        expected.insert(expected.end(), button.second.begin(), button.second.end());
    }
    EXPECT_EQ(TakeLines(), expected);
    std::string log;
    // The pane must show the same lines in the same order as the motors heard them, each ended by
    // CR LF.
    for (const std::string& line : expected)
        log += line + "\r\n";
    EXPECT_EQ(Pane("sent"), log);
}

TEST_F(Terminal, BankButtonsMoveAndStopTheMotor)
{
    Start();
    // The target is so far away that the motor is still moving when the stop is clicked.
    Rig().SetValue("P1", 100'000'000);
    Rig().SetBank(1, "S1\r\nA1\r\nP1\r\n");
    // Neither list has been touched, so this relies on the terminal starting out with bank 1 and
    // motor 1.
    Click("bankStart");
    ASSERT_TRUE(Eventually([&] { return Rig().State().position > 100; }));
    Click("bankStop");
    EXPECT_TRUE(ComesToRest());
}

TEST_F(Terminal, RunsAScriptOnTheMakersMotorsUntilStopped)
{
    Start();
    // The caption and the step button depend on the kind of motor; the next test checks the other
    // case.
    EXPECT_EQ(Find<CkButton>("send").GetCaption(), "Run");
    EXPECT_TRUE(Find("step").isVisible());
    Type("script", "P.1=250,S.1=100,A.1=100\n^.1\n");
    Click("send");
    EXPECT_TRUE(Eventually([&] { return Rig().State().position == 250; }));
    // A script that is run leaves the editor, and its lines go to the sent pane, where they follow
    // the opening query; hence EndsWith below.
    EXPECT_EQ(Pane("script"), "");
    EXPECT_THAT(Pane("sent"), testing::EndsWith("A.1=100\r\n^.1\r\n"));

    // The dwell outlasts the waits of this test, so the block can be cleared by the stop and not
    // by the script running out.
    Type("script", "Dwell(600000)\n");
    Click("send");
    // The disable block is nonzero while a script runs. Waiting for that first keeps the check
    // after the stop from passing before the script has begun.
    ASSERT_TRUE(Eventually([&] { return Link().m_pComm->GetDisableBlock() != 0; }));
    Click("stop");
    EXPECT_TRUE(Eventually([&] { return Link().m_pComm->GetDisableBlock() == 0; }));
}

TEST_F(Terminal, SendsOtherMotorsTheScriptOrTheLineBeingTyped)
{
    Start({.motor = {.kind = sim::MotorKind::Family}, .motors = 2});
    EXPECT_EQ(Find<CkButton>("send").GetCaption(), "Send");
    EXPECT_EQ(Find<QLabel>("scriptLabel").text(), "ZTL Editor:");
    EXPECT_FALSE(Find("step").isVisible());
    // A widget has keyboard focus only in an active window, and the focus decides here what the
    // send button sends.
    Frame().activateWindow();
    ASSERT_TRUE(Eventually([&] { return Frame().isActiveWindow(); }));

    // The script is typed first, so that the focus ends up in the command line.
    Type("script", "P1.2=5\nP2.2=6");
    Type("commandLine", "?96.1");
    Click("send");
    EXPECT_THAT(TakeLines(), ElementsAre("?96.1"));
    // The focus is still in the command line, which is empty now: the script stays where it is.
    Click("send");
    EXPECT_THAT(TakeLines(), IsEmpty());
    EXPECT_EQ(Pane("script"), "P1.2=5\r\nP2.2=6");
    EXPECT_EQ(Pane("sent"), "?96.1\r\n");

    // With the focus in the editor the same button sends the script, one line to the motors for
    // each line of text.
    Find("script").setFocus();
    Click("send");
    EXPECT_THAT(TakeLines(), ElementsAre("P1.2=5", "P2.2=6"));
    // The address in the script's lines, ".2", moves the selection just as a typed line does.
    EXPECT_EQ(SelectedMotor(), "2");
}

TEST_F(Terminal, IsDisabledWhileThePortIsClosed)
{
    Start();
    Trigger(Command::ClosePort);
    // With the port closed these clicks must pass without a message box, which the prompter would
    // have recorded.
    Click("position");
    Click("send");
    EXPECT_FALSE(Find("commandLine").isEnabled());
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());

    Trigger(Command::OpenCom1);
    Click("position");
    // Contains, since reopening the port may bring lines of its own ahead of the query.
    EXPECT_THAT(TakeLines(), testing::Contains("?96.1"));
}

TEST_F(Terminal, ALineQueuedOnAPortThatOmbrixClosedReachesNoMotor)
{
    Start();
    Trigger(Command::ClosePort);
    // Long after the close has emptied the queues.
    PumpFor(std::chrono::milliseconds(500));
    // TakeLines() would not do here: it waits for its marker to reach the motors, which cannot
    // happen while the port is closed.
    Rig().ClearLines();
    Link().SendLine(1, "P1=77");
    // An absence cannot be awaited, so the queue is given a fixed time in which a stray line would
    // show up.
    PumpFor(std::chrono::milliseconds(800));
    EXPECT_THAT(Rig().Lines(), IsEmpty());
    EXPECT_FALSE(Link().IsOpen());
}

TEST_F(Terminal, AScriptBeingWrittenOutlivesAPowerOn)
{
    Start();
    Type("script", "P.1=250\n^.1");
    // The pointer turns null when the view is destroyed, which shows that the power-on replaced
    // the terminal and did not merely refresh it.
    const QPointer<QWidget> before = Frame().m_pCurrentView;
    Rig().PowerCycle();
    ASSERT_TRUE(Eventually([&] {
        return !before && Frame().m_pCurrentView && Frame().m_pCurrentView->ResponseText().StartsWith("ID1");
    }));
    EXPECT_EQ(Pane("script"), "P.1=250\r\n^.1");

    Trigger(Command::Japanese);
    EXPECT_EQ(Find<QLabel>("scriptLabel").text(), "ZTLエディタ:");
    EXPECT_EQ(Pane("script"), "P.1=250\r\n^.1") << "nor does a change of language lose it";
    // Asking for a terminal is the contrast to the two rebuilds above: the same kind of view is
    // made, but the text is not carried over.
    Trigger(Command::Terminal);
    EXPECT_EQ(Pane("script"), "") << "a terminal asked for begins empty";
}

TEST_F(Terminal, APowerOnEndsARunningScriptAtOnceAndSaysSo)
{
    Start();
    const std::pair<Command, const char*> languages[] = {
        {Command::English, "The script has been ended, since motor 1 was switched on."},
        {Command::Japanese, "モータ 1 の電源が入ったため、スクリプトを終了しました。"}};
    for (const auto& [language, said] : languages) {
        Trigger(language);
        StartScriptOfTwoMoves();
        // Taken after the change of language, which itself makes a new view; an earlier pointer
        // would already be null.
        const QPointer<QWidget> before = Frame().m_pCurrentView;
        Rig().PowerCycle();
        ASSERT_TRUE(ScriptEnds());
        // The order matters: the script must have ended while the old view still exists, before
        // the wait for its successor.
        EXPECT_TRUE(before) << "it ended only when the terminal was made anew";
        ASSERT_TRUE(Eventually([&] { return !before && Frame().m_pCurrentView; }));
        EXPECT_TRUE(Shows(said));
        // StartScriptOfTwoMoves() has already taken the first "^.1", so one found here would be
        // the start of the second move.
        EXPECT_THAT(TakeLines(), testing::Not(testing::Contains("^.1")));
        Screenshot(Frame(), language == Command::English ? "power_on_en" : "power_on_ja");
    }
}

TEST_F(Terminal, AChangeOfLanguageCarriesARunningScriptOver)
{
    Start();
    StartScriptOfTwoMoves();
    const QPointer<QWidget> before = Frame().m_pCurrentView;
    Trigger(Command::Japanese);
    // Checked without waiting: the view has been replaced by the time Trigger() returns.
    ASSERT_TRUE(!before && Frame().m_pCurrentView);
    const std::int32_t position = Rig().State().position;
    // The motor must advance beyond the position read after the change, and the block must still
    // be set, so both move and script go on.
    EXPECT_TRUE(Eventually([&] { return Rig().State().position > position; }));
    EXPECT_NE(Link().m_pComm->GetDisableBlock(), 0);

    // This button belongs to the new view, so the stop also shows that the new view controls the
    // script it took over.
    Click("stop");
    EXPECT_TRUE(ScriptEnds());
}

TEST_F(Terminal, OpensScriptsAndReportsFilesThatFail)
{
    Start();
    const std::filesystem::path script = ScratchFolder() / "move.ztl";
    // The length of 16 is given because the text holds a zero byte: 11 bytes up to the second line
    // end, the zero, then "P3=7". The editor is expected to stop at the zero.
    ASSERT_TRUE(ReplaceFile(script, std::string("P1=5\nP2=6\r\n\0P3=7", 16)));
    m_prompter.WillChooseFile(script);
    Trigger(Command::FileOpen);

    // The folder itself does not exist, so the path fails for reading and for writing alike.
    const std::filesystem::path missing = ScratchFolder() / "missing" / "file";
    m_prompter.WillChooseFile(missing);
    Trigger(Command::FileOpen);
    m_prompter.WillChooseFile(missing);
    Click("save");
    const std::string message = "File Path Name: <" + missing.string() + "> \r\n The file can not be open.";
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(message, message));
    // The script from the first file is still there: a failed opening does not clear the editor.
    EXPECT_EQ(Pane("script"), "P1=5\r\nP2=6\r\n");
}

TEST_F(Terminal, SavesPrintsAndMailsBothPanes)
{
    Start({.motor = {.echo = false}});
    Click("position");
    ASSERT_TRUE(Shows("Px.1=0\r\n"));
    // One query and its answer stand for the two panes; file, print and mail must each contain
    // both.
    const auto holdsBothPanes = AllOf(HasSubstr("?96.1"), HasSubstr("Px.1=0"));

    const std::filesystem::path saved = ScratchFolder() / "saved.txt";
    m_prompter.WillChooseFile(saved);
    Click("save");
    EXPECT_THAT(ReadFile(saved).value_or(""), holdsBothPanes);

    const QString printed = (ScratchFolder() / "printed.pdf").c_str();
    // Printing goes to a PDF file, whose text is read back by pdftotext; that program must be
    // installed where the tests run.
    m_prompter.WillPrint([&](QPrinter& printer) { printer.setOutputFileName(printed); });
    Click("print");
    QProcess reader;
    reader.start("pdftotext", {printed, "-"});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_THAT(reader.readAllStandardOutput().toStdString(), holdsBothPanes);

    kMailProgramSetting.Write("true");
    // Set up before the click, because the dialog is modal and the click returns after it has
    // closed.
    WhenDialog([&](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<CEMailDlg&>(dialog).m_strSubject, "Sent Command and Response");
        EXPECT_THAT(dynamic_cast<CEMailDlg&>(dialog).m_strMessage.Str(), holdsBothPanes);
    });
    Click("email");
}

// Stands in for a remote session: it sets and clears the frame's session flag and returns chat
// text with "me: " in front, so an echoed line can be told from one that was sent to a motor.
class CEchoingHelp final : public IRemoteRelay, public IRemoteHelp {
    void AddSent(const CText&) override {}
    bool RelayReceived(const CText&) override { return true; }
    void BeginSession(CMotorView&) override { TheFrame().m_bRemoteSession = true; }
    void EndSession() override { TheFrame().m_bRemoteSession = false; }
    CText SendChat(const CText& text) override { return "me: " + text; }
};

TEST_F(Terminal, ChatNeverReachesTheMotor)
{
    // Must precede Start(), which builds the program from this table.
    m_tools.remoteRelay = [] { return std::make_unique<CEchoingHelp>(); };
    Start();
    Click("clearSent");
    Click("connect");
    EXPECT_EQ(Find<CkButton>("connect").GetCaption(), "Disconnect");
    // Outside a session this text would start a move, so any leak to the motor would show in the
    // lines taken at the end.
    Type("script", "^.1");
    Click("send");
    EXPECT_EQ(Pane("sent"), "me: ^.1\r\n");

    // A web error must end the session without a click on the button, and bring back the label of
    // the script editor.
    Frame().m_hEventTarget.Send(&IEventTarget::OnWebError);
    EXPECT_FALSE(Frame().m_bRemoteSession);
    EXPECT_EQ(Find<QLabel>("scriptLabel").text(), "Script Window:");
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(Terminal, ToolboxCommandsItsMotorWithoutTheTerminalsLog)
{
    Start({.motors = 5});
    Choose("motor", "5");
    Click("clearSent");
    QDialog& toolbox = ShowToolbox();
    Click("stop", &toolbox);
    // The toolbox changes the program's current motor, yet sends no status query as the terminal's
    // list does: "?99.3" is missing from the lines below.
    Choose("motor", "3", &toolbox);
    EXPECT_EQ(m_app->m_nCurrentMotor, 3);
    Click("enable", &toolbox);
    Click("disable", &toolbox);
    // The empty entry addresses no single motor, and the stop goes out as "]." without a number.
    Choose("motor", "", &toolbox);
    Click("stop", &toolbox);
    EXPECT_THAT(TakeLines(), ElementsAre("?99.5", "].5", "(.3", ").3", "]."));
    EXPECT_EQ(Rig().State(3).status, sim::MotorStatus::Disabled);
    EXPECT_EQ(Pane("sent"), "");
}

TEST_F(Terminal, ToolboxStopsTheMotorDuringAPrescribedPause)
{
    Start();
    Enter("P.1=1000000000,S.1=50,A.1=100,^.1");
    ASSERT_TRUE(Eventually([&] { return Rig().State().speed > 0; }));
    QDialog& toolbox = ShowToolbox();

    // A new terminal begins with its pauses; the timer can only fire inside one.
    bool stoppedInPause = false;
    QTimer::singleShot(0, &toolbox, [&] {
        Click("stop", &toolbox);
        // The reply must still be outstanding after the motor has come to rest; otherwise the stop
        // might have worked after the pause and not during it.
        stoppedInPause = ComesToRest() && Link().IsAwaitingReply();
    });
    Trigger(Command::Terminal);
    EXPECT_TRUE(stoppedInPause);
}

TEST_F(Terminal, ToolboxStopEndsTheScriptAsWellAsItsMove)
{
    Start();
    StartScriptOfTwoMoves();
    Click("stop", &ShowToolbox());
    ASSERT_TRUE(ScriptEnds());
    EXPECT_TRUE(ComesToRest());
    // The stop is the one line sent since the script began, so the second move was not passed on.
    EXPECT_THAT(TakeLines(), ElementsAre("].1"));
}

TEST_F(Terminal, SpeaksBothLanguages)
{
    Start();
    ShowToolbox();
    for (const Command language : {Command::English, Command::Japanese}) {
        const QString suffix = language == Command::English ? "_en" : "_ja";
        Trigger(language);
        // The change of language makes a new terminal, whose handlers must finish before the next
        // click.
        Settle();
        Click("positions");
        ASSERT_TRUE(Shows("P25.1="));
        Screenshot(Frame(), "terminal" + suffix);
        Screenshot(Find("toolbox"), "toolbox" + suffix);
        Jog([&](QDialog& jog) { Screenshot(jog, "jog" + suffix); });
    }
    // The loop ends in Japanese, and the remaining checks depend on that order.
    EXPECT_EQ(Find<QLabel>("scriptLabel").text(), "ZTLエディタ:");
    EXPECT_EQ(Find<CkButton>("send").GetCaption(), "実行");
    EXPECT_THAT(EnglishTextsShown(Frame()), testing::IsEmpty());
    EXPECT_EQ(Find<CkButton>("stop", &Find("toolbox")).GetCaption(), "停止");
}

} // namespace
} // namespace zenthra
