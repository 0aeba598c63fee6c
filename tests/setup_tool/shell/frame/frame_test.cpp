/*
 * Drives the frame window against a simulated motor: view switches, motor events, closing,
 * languages and the exchanges on the link. FrameTest puts factories for probe views and a probe
 * relay into m_tools before it connects, and the tests then read what those probes recorded. What
 * the frame does later is awaited with Eventually, while PumpFor gives something that must not
 * happen the time to happen. The parameterised suites at the end try a table of commands with two
 * kinds of motor and disturb a start-up at several moments.
 */
#include "interfaces/motor_event.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "tests/setup_tool/support/ombrix_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QToolBar>

#include <set>

namespace zenthra {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down what the frame tells it.
class CProbeView final : public CFormView {
public:
    // The journal must outlive the view, because the destructor still writes to it. That last
    // entry is how a test sees when the frame really lets go of a view.
    explicit CProbeView(Journal& journal) : m_journal(journal)
    {
        // A handler that throws lets a test follow an exception from a view's command to the
        // message that the user gets.
        HandleCommand(Command::DumpParameters, [] { throw std::runtime_error("disk full"); });
    }
    ~CProbeView() override { m_journal.emplace_back("deleted"); }

    void OnCloseRequested() override { m_closeRequested = true; }
    void OnFrameClosing() override
    {
        // These are sent at the last possible moment. The closing test waits for the second one to
        // arrive at the motor, which shows that the link is drained before it goes.
        m_link.SendLine("?96.1");
        m_link.SendLine("].1");
    }
    void OnDestroy() override { m_journal.emplace_back("destroy"); }
    // Only the time is kept, since the pacing test measures the gaps between notices.
    void OnCommReceived() override { m_notices.push_back(Clock::now()); }
    void OnCommResult(std::int32_t motor, std::int32_t id) override
    {
        m_journal.push_back(FormatText("result %d %d", motor, id).Str());
    }
    void OnMotorEvent(std::int32_t event, const CMotorEventRecord& record) override
    {
        // Other events, such as a power-on, leave no entry, so the exact journal comparisons are
        // not disturbed by them.
        if (event == MotorEvent::Input)
            m_journal.push_back(FormatText("input %d %d", record.m_nMotorID, record.m_nValue).Str());
    }

    Journal& m_journal;
    std::vector<Clock::time_point> m_notices;
    bool m_closeRequested = false;
};

// Plays the far end of a remote session. It starts out unreachable and counts refused attempts as
// well, so a test can wait for a retry before it sets m_reachable; text is added to m_relayed only
// when it is accepted.
class CProbeRelay final : public IRemoteRelay {
public:
    void AddSent(const CText& line) override { m_sent.push_back(line); }
    bool RelayReceived(const CText& rawText) override
    {
        ++m_tries;
        if (m_reachable)
            m_relayed += rawText;
        return m_reachable;
    }

    std::vector<CText> m_sent;
    CText m_relayed;
    int m_tries = 0;
    bool m_reachable = false;
};

class FrameTest : public COmbrixTest {
protected:
    CProbeView& ShowProbe()
    {
        // The factory has to be in place before the command asks for the view. Each view it makes
        // writes to the same journal, and the returned reference is good only until the frame
        // switches to another view.
        m_tools.views[ViewKind::MotorBrowser] = [this] { return std::make_unique<CProbeView>(m_journal); };
        ConnectTo(sim::MotorKind::Family);
        Trigger(Command::MotorBrowser);
        return CurrentView<CProbeView>();
    }

    /// A family motor on the line, with a relay that records what it is given.
    CProbeRelay& ConnectWithProbeRelay()
    {
        // Set before the connection, because the relay found in m_remote afterwards has to be this
        // one. The cast to a reference throws if it is of another type.
        m_tools.remoteRelay = [] { return std::make_unique<CProbeRelay>(); };
        ConnectTo(sim::MotorKind::Family);
        return dynamic_cast<CProbeRelay&>(*m_app->m_remote);
    }

    /// Everything that came before `marker` has been read once the terminal shows it.
    void EmitAndAwait(const char* marker)
    {
        Rig().Emit(marker);
        // A fatal failure here leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop their own test as well.
        ASSERT_TRUE(Eventually([&] { return Frame().m_pCurrentView->ResponseText().Contains(marker); }));
    }

    void StartRemoteSession()
    {
        // Sets the session's fields directly, so that no partner has to join first.
        Frame().m_bRemoteSession = true;
        Frame().m_strRemoteUser = "ann";
    }

    Journal m_journal;
};

TEST_F(FrameTest, ForwardsEventsToOneTarget)
{
    CProbeView& view = ShowProbe();
    Journal other;
    // Of these four only the first reaches the view: the second is a timeout, and the motor
    // numbers 0 and 17 are turned away while 16 is accepted.
    Frame().OnComm(vbForeGnd, 16, 7);
    Frame().OnComm(vbTimeout, 1, 8);
    Frame().OnComm(vbForeGnd, 0, 9);
    Frame().OnComm(vbForeGnd, 17, 10);
    {
        auto dialog = std::make_unique<CProbeView>(other);
        const CEventTargetGuard guard(dialog.get());
        Frame().OnMotorEvent(MotorEvent::Input, 2, 5);
        // The dialog goes while its guard still stands. The next event, with value 6, must reach
        // nobody: neither the deleted dialog nor the view behind it. Once the guard has ended, the
        // view is the target again.
        dialog.reset();
        Frame().OnMotorEvent(MotorEvent::Input, 2, 6);
    }
    Frame().OnMotorEvent(MotorEvent::Input, 3, 4);
    EXPECT_THAT(view.m_journal, ElementsAre("result 16 7", "input 3 4"));
    EXPECT_THAT(other, ElementsAre("input 2 5", "deleted"));
}

TEST_F(FrameTest, PacesNoticesAndAnnouncesTheEndOfABurst)
{
    CProbeView& view = ShowProbe();
    ASSERT_TRUE(Eventually([&] {
        // Reports received bytes on every poll, far more often than notices are due. The third
        // notice may come no sooner than 100 ms after the first.
        Frame().OnRS232(evRXCHAR);
        return view.m_notices.size() >= 3;
    }));
    EXPECT_GE(view.m_notices[2] - view.m_notices[0], 100ms);

    // This one is put off, if only because a pause holds it back.
    std::size_t during = 0;
    // The timer fires only once events are processed, which is inside the pause below. By then the
    // old notices are cleared, so a sum of zero means that none came at once and none came before
    // the pause ended.
    QTimer::singleShot(0, [&] {
        const std::size_t before = view.m_notices.size();
        Frame().OnRS232(evRXCHAR);
        during = view.m_notices.size() - before;
    });
    view.m_notices.clear();
    Link().Pause(200ms);
    EXPECT_EQ(during + view.m_notices.size(), 0U);
    EXPECT_TRUE(Eventually([&] { return !view.m_notices.empty(); }));
}

TEST_F(FrameTest, ASwitchIsRefusedWhileBusyAndWaitsForTheViewsHandler)
{
    CProbeView& view = ShowProbe();
    {
        // Busy must block both ways in: the menu item is disabled, and a direct call to
        // ShowTerminal is refused. The 50 ms afterwards show that the switch was dropped and not
        // merely put off.
        const CBusyGuard busy;
        EXPECT_FALSE(Action(Command::Terminal).isEnabled());
        Frame().ShowTerminal();
    }
    PumpFor(50ms);
    ASSERT_EQ(Frame().m_nViewKind, ViewKind::MotorBrowser);

    m_journal.clear();
    // The handler's object is a child of the view, so the view has to live until the handler
    // returns. The journal proves the order: "handler ends" comes before "destroy" and "deleted",
    // although the switch was asked for first.
    RunHandler(new QObject(&view), [&] {
        Trigger(Command::Terminal);
        PumpFor(50ms);
        m_journal.emplace_back("handler ends");
    });
    ASSERT_TRUE(Eventually([&] { return Frame().m_nViewKind == ViewKind::Terminal; }));
    EXPECT_THAT(m_journal, ElementsAre("handler ends", "destroy", "deleted"));
}

TEST_F(FrameTest, ClosingWaitsForHandlersAndForTheLastLine)
{
    CProbeView& view = ShowProbe();
    RunHandler(&view, [&] {
        Trigger(Command::Exit);
        // The view is told of the close at once, so that it can cut its work short, but it is not
        // destroyed while its handler still runs.
        EXPECT_TRUE(Eventually([&] { return view.m_closeRequested; }));
        EXPECT_THAT(m_journal, testing::Not(Contains("destroy")));
    });
    ASSERT_TRUE(Eventually([&] { return !Frame().isVisible(); }));
    // Even with the application gone, the line sent in OnFrameClosing has to reach the motor.
    m_app.reset();
    EXPECT_TRUE(Eventually([&] { return Rig().Received("].1"); }));
}

TEST_F(FrameTest, CommandsGoToTheViewFirstAndErrorsEndInAMessage)
{
    // Without a factory there is no view to open, so MotionChart must come out disabled further
    // down. It is removed before the application connects.
    m_tools.views.erase(ViewKind::MotionChart);
    ShowProbe();
    Trigger(Command::DumpParameters);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("disk full"));
    for (const Command command : {Command::FileOpen, Command::ToolHinfDesign, Command::MotionChart})
        EXPECT_FALSE(Action(command).isEnabled());

    // A shortcut works only in the active window, so the key press has to wait for the activation.
    Frame().activateWindow();
    ASSERT_TRUE(Eventually([&] { return Frame().isActiveWindow(); }));
    QTest::keyClick(&Frame(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::Terminal);
    // The probe that handled this command went with the switch to the terminal, and its handler
    // must go with it.
    EXPECT_FALSE(Frame().IsCommandEnabled(Command::DumpParameters));
}

TEST_F(FrameTest, TheFirmwareChoosesTheDesignView)
{
    for (const ViewKind kind : {ViewKind::DesignDST, ViewKind::DesignZT2})
        m_tools.views[kind] = [this] { return std::make_unique<CProbeView>(m_journal); };
    ConnectTo(sim::MotorKind::ThirdGeneration);
    Trigger(Command::ToolDesignTest);
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::DesignZT2);
    // Overwrites what was read from the motor. A version that the frame does not know falls back
    // to DesignDST, whereas the third generation's leads to DesignZT2.
    Frame().m_strFirmwareVersion = "Unknown";
    Trigger(Command::DesignTest);
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::DesignDST);
}

TEST_F(FrameTest, PowerOnOfMotorOneReturnsToTheTerminalAndAHeldOneIsPutOff)
{
    ShowProbe();
    Frame().OnMotorEvent(MotorEvent::PowerOn, 2, 0);
    // The wait must outlast the delay between a power-on and its refresh, or the check would pass
    // without proving anything.
    PumpFor(1200ms);
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::MotorBrowser);

    // What the frame read of the motor is stale from then on, so the refresh is put off, not dropped; the
    // view that the user went on working in stays.
    Rig().ClearLines();
    {
        const CPowerOnHold hold;
        {
            // Holds nest: when the inner one ends, the outer one still keeps the refresh back, so
            // "%100.1" must not be sent during the next 1200 ms.
            const CPowerOnHold inner;
            Frame().OnMotorEvent(MotorEvent::PowerOn, 1, 0);
        }
        PumpFor(1200ms);
        EXPECT_FALSE(Rig().Received("%100.1"));
    }
    ASSERT_TRUE(Eventually([&] { return Rig().Received("%100.1"); }));
    Settle();
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::MotorBrowser);

    // Clears the lines of the refresh above, so that what is found next can only come from this
    // power cycle. With no hold in place, the frame now does go to the terminal.
    Rig().ClearLines();
    Rig().PowerCycle();
    ASSERT_TRUE(Eventually([&] { return Rig().Received("K23.1"); }));
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::Terminal);
    EXPECT_TRUE(Rig().Received("%100.1"));
}

TEST_F(FrameTest, ARefreshWaitsForALateHoldAndEndsWithThePort)
{
    ShowProbe();
    Frame().OnMotorEvent(MotorEvent::PowerOn, 1, 0);
    {
        // The hold is taken only after the event, while the refresh is already pending, and must
        // stop it all the same.
        const CPowerOnHold hold;
        PumpFor(1200ms);
        EXPECT_EQ(Frame().m_nViewKind, ViewKind::MotorBrowser);
    }

    // Only the new terminal makes the link busy, so this is a pause of the identification.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (Link().IsAwaitingReply() && !Link().m_bBusy)
            Frame().RunCommand(Command::ClosePort);
    });
    user.start(5);
    ASSERT_TRUE(Eventually([&] { return !Link().IsOpen(); }));
    // The refresh that was cut off must leave a complete version behind and must not report the
    // closed port as an error.
    EXPECT_EQ(Frame().m_strFirmwareVersion, "2.20");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(FrameTest, APowerOnBehindADialogOfTheFrameIsShownAndAnswered)
{
    ConnectTo(sim::MotorKind::Maker);
    bool shown = false;
    bool answered = false;
    // Runs while the dialog is open, so both waits have to succeed before it closes. The results
    // are kept in flags and checked once the command has returned.
    WhenDialog([&](QDialog&) {
        Rig().ClearLines();
        Rig().PowerCycle();
        shown = Eventually([&] { return Frame().m_pCurrentView->ResponseText().Contains("ID1"); });
        answered = Eventually([&] { return Rig().Received("K14.1"); });
    });
    Trigger(Command::CommSettings);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(answered);
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::Terminal);
}

TEST_F(FrameTest, TheToolboxItemFollowsTheScreen)
{
    ConnectTo(sim::MotorKind::Maker);
    EXPECT_FALSE(Action(Command::Toolbox).isChecked());
    Action(Command::Toolbox).trigger();
    EXPECT_TRUE(Find("toolbox").isVisible());
    EXPECT_TRUE(Action(Command::Toolbox).isChecked());
    // Closed through its own window and not through the menu, so the check mark has to follow what
    // is on the screen and not the last click on the item.
    Find("toolbox").close();
    EXPECT_FALSE(Action(Command::Toolbox).isChecked());
}

TEST_F(FrameTest, AMenuItemShowsTheKeyThatOpensItAndNoOther)
{
    ConnectTo(sim::MotorKind::Maker);
    // The menu is found by position, the fifth in the bar, so a menu added before it shifts this
    // index.
    const auto* windows = Frame().menuBar()->actions().at(4)->menu();
    QStringList items;
    for (const QAction* action : windows->actions())
        items += action->text();
    EXPECT_EQ(items.join('|'), "&Terminal\tCtrl+T|&Jog\tCtrl+J|&Motor Browser\tCtrl+B|&Reset Motor|"
                               "&Motion Graph\tCtrl+G|&Hinf Controller Design Profetional|"
                               "Hinf Control Design and Test \tCtrl+R");

    QString opened;
    // Has to be set up before the key press, since a modal dialog keeps that call from returning
    // until it is closed.
    WhenDialog([&](QDialog& dialog) { opened = dialog.objectName(); });
    QTest::keyClick(&Frame(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(opened, "jog");
}

TEST_F(FrameTest, ASitesTranslationIsUsedOnlyWhereItsFieldsAreTheEnglishOnes)
{
    // As a site may put it in the data folder, in place of the one that comes with Ombrix.
    const std::filesystem::path source = ScratchFolder() / "site.ts";
    // The first translation has five %s where the English text has one, so filling it in would ask
    // for four arguments that nobody passes; the English text must be used instead. The second has
    // no fields in either language and is taken.
    ASSERT_TRUE(ReplaceFile(source, R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>factory</name>
    <message>
        <source>%s could not be saved.</source>
        <translation>%s%s%s%s%sを保存できません。</translation>
    </message>
    <message>
        <source>files downloaded and saved.</source>
        <translation>個のファイルを保存しました。</translation>
    </message>
</context>
</TS>
)"));
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
    ASSERT_EQ(QProcess::execute(lrelease, {"-silent", ToQString(source.string()), "-qm",
                                           ToQString(DataPath("JapaneseRes.qm").string())}),
              0);
    SetResourceLanguage(Language::Japanese);
    EXPECT_EQ(LoadString(IDS_FILES_DOWNLOADED), "個のファイルを保存しました。");
    EXPECT_EQ(FormatString(IDS_FACTORY_FILE_NOT_SAVED, "KFile/QAL.ZTK"), "KFile/QAL.ZTK could not be saved.");
    // Puts English back for the tests that run later in the same process.
    SetResourceLanguage(Language::English);
}

TEST_F(FrameTest, TheLanguageSwitchesAtRunTimeAndStartsEnglishForTheMakersMotors)
{
    // Stored before the start, to show that connecting to the maker's motor overrides it and
    // writes English back to the setting.
    kLanguageSetting.Write("Japanese");
    ConnectTo(sim::MotorKind::Maker);
    EXPECT_EQ(kLanguageSetting.Read(), "English");
    EXPECT_EQ(Frame().menuBar()->actions().first()->text(), "&File");
    Screenshot(Frame(), "frame-english");

    // The window is already built, so the menu, the status tips and the port pane all have to be
    // relabelled in place.
    Trigger(Command::Japanese);
    EXPECT_EQ(kLanguageSetting.Read(), "Japanese");
    EXPECT_EQ(Frame().menuBar()->actions().first()->text(), "ファイル(&F)");
    EXPECT_EQ(Action(Command::ToolCom3).statusTip(), "シリアルポート COM 3 を開きます");
    EXPECT_EQ(Find<QLabel>("portPane").text(), "COM1 接続中");
    EXPECT_TRUE(LoadString(IDS_FILE_NOT_OPENED).StartsWith("ファイルのパス: <%s> \r\n"));
    Screenshot(Frame(), "frame-japanese");
}

TEST_F(FrameTest, AnExchangeCollectsItsWholeAnswerAndCountsIt)
{
    ShowProbe();
    Rig().SetPosition(1500);
    CText reply;
    std::int32_t value = 0;
    Link().SendAndCollect("?96.1", "*", reply, value);
    EXPECT_EQ(value, 1500);

    // The count is the second word of the pane's text. Only the difference is compared, because
    // connecting has already sent an unknown number of characters.
    const auto transmitted = [] { return Find<QLabel>("transmittedPane").text().section(' ', 1, 1).toInt(); };
    const int before = transmitted();
    Link().SendAndCollect("%100.1", "HK*", reply, value);
    EXPECT_THAT(reply.Str(), testing::HasSubstr("SV"));
    EXPECT_THAT(reply.Str(), testing::HasSubstr("HK"));
    // "%100.1" has 6 characters; the line end is not counted.
    EXPECT_EQ(transmitted(), before + 6);
}

TEST_F(FrameTest, AnExchangeEndsWhileAMotorStreamsAndItsAnswerIsLost)
{
    ShowProbe();
    // These values make the motor stream, so text keeps coming in while the requested answer does
    // not. The exchange must still give up after a time and not wait for a quiet line.
    Rig().SetValue("K67", 0);
    Rig().SetValue("K66", 99);
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "?96.1"});
    CText reply;
    std::int32_t value = 0;
    Link().SendAndCollect("?96.1", "Px.1*", reply, value);
    // Stops the stream before the results are checked.
    Rig().SetValue("K66", 0);
    EXPECT_EQ(value, kTimedOut);
    EXPECT_THAT(reply.Str(), testing::Not(testing::HasSubstr("Px")));
}

TEST_F(FrameTest, AnExchangeAskedForWhileAnotherWaitsTakesNoneOfItsReply)
{
    // A handler that runs inside the wait, such as a dialog that reads the motor when it opens.
    ShowProbe();
    Rig().ClearLines();
    // Sent byte by byte, the reply takes long enough for the timer at 300 ms to fire while the
    // exchange is still waiting.
    Rig().Inject({.kind = sim::FaultKind::ByteAtATime, .at = "?87.1", .span = sim::FaultSpan::Once});
    // Stays empty if the timer never fired, which tells a nested call that timed out from one that
    // did not run.
    std::optional<std::int32_t> nestedValue;
    CText nestedReply = "untouched";
    CText nestedRead = "untouched";
    QTimer::singleShot(300ms, [&] {
        std::int32_t value = 0;
        Link().SendAndCollect("K37.1", "*", nestedReply, value);
        nestedValue = value;
        Link().ReadReply(nestedRead);
    });
    CText reply;
    std::int32_t value = 0;
    Link().SendAndCollect("?87.1", "K69.1*", reply, value);

    ASSERT_TRUE(nestedValue.has_value());
    EXPECT_EQ(*nestedValue, kTimedOut);
    // The refused exchange empties its reply and reports a timeout without sending "K37.1".
    // ReadReply leaves its argument alone, so the outer exchange loses no bytes to either call.
    EXPECT_EQ(nestedReply, "");
    EXPECT_EQ(nestedRead, "untouched");
    EXPECT_THAT(Rig().Lines(), testing::Not(Contains("K37.1")));
    // The exchange ends when the name of the last value has come; a listing's reader awaits the rest.
    for (int k = 1; k < 69; ++k)
        EXPECT_THAT(reply.Str(), testing::HasSubstr(
                                     FormatText("K%d.1=%d", k, Rig().Value("K" + std::to_string(k))).Str()));
}

TEST_F(FrameTest, AnEchoOrHalfAnAnswerIsNoReading)
{
    ShowProbe();
    // The second answer has no line end, so its 1 could be the start of a longer number such as
    // 16. The count starts at 5 to show that it is replaced by kTimedOut and not left as it was.
    for (const char* answer : {"", "maxAxisNo=1"}) {
        Rig().Inject(
            {.kind = sim::FaultKind::Answer, .at = "%84", .span = sim::FaultSpan::Once, .text = answer});
        CText reply;
        std::int32_t count = 5;
        Link().SendAndCollect("%84.1", "max*", reply, count);
        EXPECT_EQ(count, kTimedOut) << reply.Str();
    }
}

TEST_F(FrameTest, OnlyARemoteSessionGathersAndRelaysRawText)
{
    CProbeRelay& relay = ConnectWithProbeRelay();
    ASSERT_NO_FATAL_FAILURE(EmitAndAwait("early\r\n"));
    // Outside a session nothing may pile up here, or old text would be relayed as soon as a
    // session starts.
    EXPECT_EQ(Link().m_strRawText, "");

    StartRemoteSession();
    Rig().Emit("a\r\nb\r");
    ASSERT_TRUE(Eventually([&] { return relay.m_tries >= 2; }));
    relay.m_reachable = true;
    EXPECT_TRUE(Eventually([&] { return relay.m_relayed == "a/*b/"; })) << relay.m_relayed.Str();

    Link().m_bMirror = true;
    Link().m_bSendToMotor = false;
    CText reply = "untouched";
    std::int32_t value = 0;
    // The result is the 5 characters of "?97.1", although the relay is given the line with its
    // line end. With sending to the motor switched off, the relay is the only receiver: nothing is
    // queued on the port, and an exchange returns without touching its reply.
    EXPECT_EQ(Link().SendLine("?97.1"), 5);
    Link().SendAndCollect("?98.1", "*", reply, value);
    EXPECT_THAT(relay.m_sent, ElementsAre("?97.1\r\n", "?98.1"));
    EXPECT_EQ(reply, "untouched");
    EXPECT_EQ(Link().m_pComm->Getm_QueForeCount(), 0);
    EXPECT_FALSE(Rig().Received("?97.1"));
}

TEST_F(FrameTest, APasswordCutOffByAnExchangeStaysMaskedInWhatIsRelayed)
{
    // What the connection's last reply still had on the line is read before the session starts.
    CProbeRelay& relay = ConnectWithProbeRelay();
    ASSERT_NO_FATAL_FAILURE(EmitAndAwait("quiet\r\n"));
    relay.m_reachable = true;
    StartRemoteSession();

    // The exchange's reply ends inside the value; its rest comes with the next read.
    Rig().Inject(
        {.kind = sim::FaultKind::Answer, .at = "?87.1", .span = sim::FaultSpan::Once, .text = "K15.1=56"});
    // The caller on this side gets the value unmasked; only the relayed copy hides it.
    EXPECT_TRUE(Link().Ask("?87.1", "K15.1=*").Contains("K15.1=56"));
    Rig().Emit("78,K16.1=3\r\n");
    ASSERT_TRUE(Eventually([&] { return relay.m_relayed.Contains("K16.1=3"); })) << relay.m_relayed.Str();
    // The value 5678 came in two reads, 56 and then 78. Masking has to remember across reads that
    // it is inside a value, or the 78 would go out as plain text.
    EXPECT_EQ(relay.m_relayed, ",K16.1=3/*");
}

/// Where a command of the menus or the toolbar leads, and for which motors it is offered.
struct Destination {
    // Decides how Reach checks a row: by the frame's view kind, by the dialog that appears during
    // the command, or by a window that stays open after it.
    enum class Opens { View, Modal, Modeless };
    enum class Offered { Always, MakersLine, OtherMotors };

    Command command;
    Opens opens;
    // Used only by rows that open a view; the other two kinds give the object name of their window
    // instead.
    ViewKind view = ViewKind::None;
    const char* window = nullptr;
    Offered offered = Offered::Always;
};

// A menu item and its toolbar button have separate rows even where they lead to the same place,
// because they can be offered for different motors: DesignTest is there for all, ToolDesignTest
// not for the maker's line.
constexpr Destination kDestinations[] = {
    {Command::Terminal, Destination::Opens::View, ViewKind::Terminal},
    {Command::ToolTerminal, Destination::Opens::View, ViewKind::Terminal},
    {Command::MotorBrowser, Destination::Opens::View, ViewKind::MotorBrowser},
    {Command::MotionChart, Destination::Opens::View, ViewKind::MotionChart},
    {Command::ToolMotionChart, Destination::Opens::View, ViewKind::MotionChart},
    {Command::DesignTest, Destination::Opens::View, ViewKind::DesignDST},
    {Command::ToolDesignTest, Destination::Opens::View, ViewKind::DesignDST, nullptr,
     Destination::Offered::OtherMotors},
    {Command::ResetMotor, Destination::Opens::View, ViewKind::ResetMotor, nullptr,
     Destination::Offered::MakersLine},
    {Command::ToolResetMotor, Destination::Opens::View, ViewKind::ResetMotor, nullptr,
     Destination::Offered::MakersLine},
    {Command::HinfDesign, Destination::Opens::View, ViewKind::HinfDesign, nullptr,
     Destination::Offered::MakersLine},
    {Command::Jog, Destination::Opens::Modal, ViewKind::None, "jog"},
    {Command::ToolJog, Destination::Opens::Modal, ViewKind::None, "jog"},
    {Command::CopyMotorSettings, Destination::Opens::Modal, ViewKind::None, "copyMotor"},
    {Command::CommSettings, Destination::Opens::Modal, ViewKind::None, "commSettingsDialog"},
    {Command::DataLog, Destination::Opens::Modal, ViewKind::None, "dataLogDialog"},
    {Command::VersionManager, Destination::Opens::Modal, ViewKind::None, "versionManagerDialog"},
    {Command::About, Destination::Opens::Modal, ViewKind::None, "aboutDialog"},
    {Command::FactoryPassword, Destination::Opens::Modal, ViewKind::None, "passwordDialog",
     Destination::Offered::MakersLine},
    {Command::ChartPassword, Destination::Opens::Modal, ViewKind::None, "passwordDialog",
     Destination::Offered::MakersLine},
    {Command::DatabaseUrl, Destination::Opens::Modal, ViewKind::None, "valueDialog",
     Destination::Offered::MakersLine},
    {Command::Toolbox, Destination::Opens::Modeless, ViewKind::None, "toolbox"},
    {Command::SpeedCalculator, Destination::Opens::Modeless, ViewKind::None, "speedCalculator"},
    {Command::MotionCalculator, Destination::Opens::Modeless, ViewKind::None, "motionCalculator"},
};

class EveryCommand : public FrameTest, public testing::WithParamInterface<sim::MotorKind> {
protected:
    /// The commands that a user can choose now: the visible items of the menus and buttons of the toolbar.
    std::vector<Command> Offered()
    {
        // Visibility is read from the actions below, so it has to be brought up to date first.
        Frame().UpdateCommands();
        QList<QAction*> actions = Frame().findChild<QToolBar*>("toolBar")->actions();
        for (const QMenu* menu : Frame().menuBar()->findChildren<QMenu*>())
            actions += menu->actions();
        std::vector<Command> commands;
        for (const QAction* action : actions) {
            // The number follows the seven letters of "command" in the object name, so "command12"
            // gives 12. Separators and other actions without such a name are passed over.
            if (action->isVisible() && action->objectName().startsWith("command"))
                commands.push_back(static_cast<Command>(action->objectName().mid(7).toInt()));
        }
        return commands;
    }

    void Reach(const Destination& destination)
    {
        // Rows that open a view have no window name; a null pointer gives a null QString here,
        // which that case does not use.
        const QString name = destination.window;
        switch (destination.opens) {
        case Destination::Opens::View:
            Action(destination.command).trigger();
            EXPECT_EQ(Frame().m_nViewKind, destination.view);
            break;
        case Destination::Opens::Modal: {
            QString shown;
            // Set up first, because triggering a modal command returns only after its dialog has
            // closed. If no dialog comes up, the name stays empty and the comparison fails.
            WhenDialog([&](QDialog& dialog) { shown = dialog.objectName(); });
            Action(destination.command).trigger();
            EXPECT_EQ(shown, name);
            break;
        }
        case Destination::Opens::Modeless:
            Action(destination.command).trigger();
            EXPECT_TRUE(Find(name).isVisible());
            // Put away again, so that the window is not left over the frame for the rows that
            // follow.
            Find(name).hide();
            break;
        }
    }
};

TEST_P(EveryCommand, OfTheMenusAndTheToolbarReachesItsWindow)
{
    for (const ViewKind kind :
         {ViewKind::MotorBrowser, ViewKind::ResetMotor, ViewKind::HinfDesign, ViewKind::DesignDST})
        m_tools.views[kind] = [this] { return std::make_unique<CProbeView>(m_journal); };
    // A plain dialog is enough, since Reach looks only at the object name, which has to match the
    // table.
    m_tools.dialogs[DialogKind::CopyMotor] = [] {
        auto dialog = std::make_unique<QDialog>();
        dialog->setObjectName("copyMotor");
        return dialog;
    };
    const bool makersLine = GetParam() == sim::MotorKind::Maker;
    ConnectTo(GetParam());

    const std::vector<Command> offered = Offered();
    std::set<Command> reached;
    for (const Destination& destination : kDestinations) {
        // Skipped without a failure here; the comparison of the two sets after the loop reports a
        // command that should have been offered.
        if (std::ranges::find(offered, destination.command) == offered.end())
            continue;
        SCOPED_TRACE(static_cast<int>(destination.command));
        ASSERT_TRUE(Action(destination.command).isEnabled());
        Reach(destination);
        reached.insert(destination.command);
    }

    std::set<Command> expected;
    for (const Destination& destination : kDestinations) {
        // For a family motor makersLine is false, so a MakersLine row gives true == false and is
        // left out, while an OtherMotors row gives false == false and is expected.
        if (destination.offered == Destination::Offered::Always ||
            (destination.offered == Destination::Offered::MakersLine) == makersLine)
            expected.insert(destination.command);
    }
    EXPECT_EQ(reached, expected);
    // Has no row in the table, so its visibility is checked by itself.
    EXPECT_EQ(std::ranges::find(offered, Command::Parvex) != offered.end(), makersLine);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motors, EveryCommand,
                         testing::Values(sim::MotorKind::Maker, sim::MotorKind::Family));

/// The parameter is the moment, in milliseconds from the start, from which the user tries.
class Interrupting : public FrameTest, public testing::WithParamInterface<int> {};

TEST_P(Interrupting, StartUpWithSwitchesAndAClose)
{
    m_tools.views[ViewKind::HinfDesign] = [this] { return std::make_unique<CProbeView>(m_journal); };
    // Launches without ConnectTo, because the connecting itself is what the test interrupts.
    m_rig.emplace();
    Launch();

    QTimer user;
    int step = 0;
    QObject::connect(&user, &QTimer::timeout, [&] {
        // The first tick comes after the parameter's delay and the later ones every 15 ms. The
        // four commands take turns, so Exit is tried at the fourth tick, about 45 ms after the
        // first, and at every fourth one from then on.
        user.setInterval(15);
        const Command commands[] = {Command::HinfDesign, Command::Terminal, Command::Japanese, Command::Exit};
        Frame().RunCommand(commands[step++ % 4]);
        // Closes whatever dialog is open at that moment, so that it cannot hold up the exit for
        // good.
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    WhenDialog([&](QDialog&) {
        // Started just before the click, so the delay counts from the opening of the port and not
        // from the launch.
        user.start(GetParam());
        Click("open");
    });
    EXPECT_TRUE(Eventually([&] { return !Frame().isVisible(); }));
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, Interrupting, testing::Values(0, 30, 600, 1080, 1250, 1500, 2000));

} // namespace
} // namespace zenthra
