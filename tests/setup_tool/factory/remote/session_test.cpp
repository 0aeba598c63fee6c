// One Ombrix; the test plays the other party by writing into the database.

#include "setup_tool/design/controller/controller_dst.h"
#include "setup_tool/design/hinf/hinf_design.h"
#include "setup_tool/factory/view/reset_motor_factory.h"
#include "setup_tool/shell/controls/k_button.h"
#include "simulator/setup.h"
#include "simulator/web/web_database.h"
#include "tests/setup_tool/factory/data_files.h"
#include "tests/setup_tool/factory/remote/remote_fixture.h"

#include <QComboBox>
#include <QSlider>

#include <algorithm>

namespace zenthra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using FaultKind = sim::WebFault::Kind;

// Ends the message about a session that has failed.
constexpr const char* kNoLongerRemote = "\r\nYou are no longer in remote status!";

// Takes the place of the motion chart and keeps the points and motor events that reach it, to tell
// what a session passes on to a view.
class CPointView final : public CFormView {
public:
    void OnCommResult(std::int32_t x, std::int32_t y) override { m_points.emplace_back(x, y); }
    void OnMotorEvent(std::int32_t event, const CMotorEventRecord& /*record*/) override
    {
        m_events.push_back(event);
    }

    std::vector<std::pair<int, int>> m_points;
    std::vector<std::int32_t> m_events;
};

// Ann is the user of this Ombrix, and bob is the other party, who exists only as records in the
// database.
class RemoteSession : public CRemoteFixture {
protected:
    void SetUp() override
    {
        // Registered before Start connects; the classes derived from this one add their views in
        // the same order.
        m_tools.Add<CPointView>(ViewKind::MotionChart);
        Start(m_database->Url());
    }

    // Throws away the messages of joining, so that a later TakeTexts shows only what the test
    // itself has caused.
    void JoinQuietly(const char* mode)
    {
        Join("ann", mode);
        ASSERT_TRUE(Frame().m_bRemoteSession);
        m_prompter.TakeTexts();
    }

    // The table is named by a member pointer. Records in `sent` are commands and chat for this
    // side to carry out or show; those in `received` are what the other side's motor and user had
    // to say. Session 7 is the one that Join enters by default.
    void BobPosts(std::vector<sim::RelayRecord> sim::WebTables::*table,
                  const std::vector<std::string>& records)
    {
        m_database->ChangeTables([&](sim::WebTables& tables) {
            for (const std::string& data : records)
                (tables.*table).push_back({.session = 7, .user = "bob", .data = data});
        });
    }

    // Counts requests that were answered with a fault as well, so a test can wait for repeated
    // tries.
    auto RequestsFor(const std::string& page)
    {
        return std::ranges::count(m_database->Requests(), page, &sim::WebRequest::page);
    }

    // Beyond the flag, the link must be back on its motor without mirroring, and the user, the
    // session ID, the menu entry and the button must be as before.
    void ExpectNoSession()
    {
        EXPECT_FALSE(Frame().m_bRemoteSession);
        EXPECT_TRUE(Link().m_bSendToMotor);
        EXPECT_FALSE(Link().m_bMirror);
        EXPECT_EQ(Frame().m_strRemoteUser + Frame().m_strSessionID, "");
        EXPECT_FALSE(Frame().IsCommandEnabled(Command::SessionId));
        EXPECT_EQ(Find<CkButton>("connect").GetCaption(), "Connect");
    }

    // Settles after the first message, so that a second one would be there to fail the comparison.
    void ExpectOneFailureMessage()
    {
        EXPECT_TRUE(Eventually([this] { return !m_prompter.Messages().empty(); }));
        Settle();
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(EndsWith(kNoLongerRemote)));
    }

    /// What this party has posted into the table, up to the first record that holds `text`.
    std::vector<std::string> PostedUntil(std::vector<sim::RelayRecord> sim::WebTables::*table,
                                         const std::string& text)
    {
        // Emptied on each try, since the tables are read from the start again.
        std::vector<std::string> posted;
        EXPECT_TRUE(Eventually([&] {
            posted.clear();
            const sim::WebTables tables = m_database->Tables();
            for (const sim::RelayRecord& record : tables.*table) {
                // The test's own records, posted as bob, are passed over.
                if (record.user != "ann")
                    continue;
                posted.push_back(record.data);
                if (record.data.find(text) != std::string::npos)
                    return true;
            }
            return false;
        }));
        return posted;
    }

    // Optional so that a test can destroy it in the middle of a session and leave the relay dead.
    std::optional<sim::CWebDatabase> m_database{std::in_place};
};

TEST_F(RemoteSession, ANewOneTakesTheNextId)
{
    // Makes 7 the highest session in the database, so the new one is 8.
    BobPosts(&sim::WebTables::sent, {"0,hello"});
    Join("ann", kRemoteMotor, std::nullopt);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(testing::StartsWith("Your Session ID is 8. \r\n")));
    // Bob's greeting belongs to session 7 and must not show up in session 8.
    EXPECT_EQ(Pane("sent"), "");
    Trigger(Command::SessionId);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Your Session ID is 8."));

    // A stop just before leaving still goes out.
    TypeCommand("].1");
    // Leaves at once, while the stop may still be waiting to be posted.
    Click("connect");
    ExpectNoSession();
    // One record is bob's, the other the stop.
    ASSERT_TRUE(Eventually([this] { return m_database->Tables().sent.size() == 2; }));
    EXPECT_EQ(m_database->Tables().sent[1].data, "1,].1\r\n");
    EXPECT_EQ(m_database->Tables().sent[1].session, 8);
}

TEST_F(RemoteSession, ADialogThatStartsNoneLeavesTheLinkOnItsMotor)
{
    // The question about the ID is left unanswered, so OK is refused, the dialog stays open and
    // the ID field is still hidden.
    WhenDialog([](QDialog& dialog) {
        Type("userName", "ann");
        Find<QComboBox>("controlMode").setCurrentText(kRemoteMotor);
        EXPECT_FALSE(Find("sessionId").isVisible());
        Click("ok", &dialog);
        EXPECT_TRUE(dialog.isVisible());
    });
    Click("connect");
    // Here the answer is Yes, but the ID is empty.
    Join("ann", kRemoteMotor, "");
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Please select all the fields or hit cancel to exit!",
                                                    "Please enter a value for your SessionID!"));
    EXPECT_THAT(Pane("sent").Str(), testing::StartsWith("In remote status"));
    ExpectNoSession();

    // With a hanging relay, the wait for an answer can end through Cancel.
    m_database->SetFault({.kind = FaultKind::Hang});
    WhenDialog([](QDialog& dialog) {
        FillIn("ann", kRemoteMotor, "7");
        // Queued before OK is clicked, because that click starts the request; the cancel then
        // arrives while the request is waiting.
        QTimer::singleShot(0, &dialog, [&dialog] { Click("cancel", &dialog); });
        Click("ok", &dialog);
    });
    Click("connect");
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    ExpectNoSession();

    // With no relay at all, the attempt fails with a message and the link stays usable, as the
    // stop below shows.
    m_database.reset();
    Join("ann", kRemoteMotor, std::nullopt);
    ExpectOneFailureMessage();
    ExpectNoSession();
    TypeCommand("].1");
    EXPECT_TRUE(Eventually([this] { return Rig().Received("].1"); }));
}

TEST_F(RemoteSession, TheDialogSpeaksBothLanguages)
{
    for (const Language language : {Language::English, Language::Japanese}) {
        const bool japanese = language == Language::Japanese;
        Frame().SetLanguage(language);
        Settle();
        WhenDialog([&](QDialog& dialog) {
            // Chosen by index, since the wording of the answers changes with the language.
            Find<QComboBox>("haveId").setCurrentIndex(1);
            EXPECT_TRUE(Find("sessionId").isVisible());
            EXPECT_EQ(Find<QComboBox>("haveId").currentText(), japanese ? "はい" : "Yes");
            Screenshot(dialog, japanese ? "session_ja" : "session_en");
        });
        Click("connect");
        EXPECT_EQ(Pane("sent").StartsWith("In remote status"), !japanese);
    }
}

// A view other than the terminal gets points at once, while chat and commands are held back until
// the terminal is there to show them.
TEST_F(RemoteSession, RecordsThatNeedTheTerminalWaitForIt)
{
    JoinQuietly(kBothMotors);
    Trigger(Command::MotionChart);
    Settle();
    BobPosts(&sim::WebTables::sent, {"1,P1.1=77"});
    BobPosts(&sim::WebTables::received, {"3,hello", "1,far away/*", "0,30,40,/"});
    // Waits for the point, the last of the three, so the records before it have been passed over
    // and not merely not reached.
    ASSERT_TRUE(Eventually([this] { return m_database->Tables().received[2].acknowledged; }));
    EXPECT_THAT(CurrentView<CPointView>().m_points, testing::Contains(std::pair(30, 40)));
    // Still unacknowledged, so the database keeps these records until they have been shown or run.
    EXPECT_FALSE(m_database->Tables().received[0].acknowledged);
    EXPECT_FALSE(m_database->Tables().sent[0].acknowledged);

    Trigger(Command::Terminal);
    EXPECT_TRUE(Eventually([this] { return Rig().Value("P1") == 77 && Pane("sent").Contains("hello\r\n"); }));
    EXPECT_TRUE(Pane("response").Contains("far away\r\n"));
}

TEST_F(RemoteSession, TheOtherPartysMotorEventsAreShownAndNeverActedOn)
{
    JoinQuietly(kBothMotors);
    Trigger(Command::MotionChart);
    Settle();
    // A power-on would make a view read its motors again and drop what it holds.
    BobPosts(&sim::WebTables::received, {"2,5/1/0/", "2,12/12/1/70/`"});
    ASSERT_TRUE(Eventually([this] { return m_database->Tables().received[1].acknowledged; }));
    // The records are used up, yet the view was told of no event.
    EXPECT_THAT(CurrentView<CPointView>().m_events, IsEmpty());

    // The events have been kept as text, and the terminal shows them when it opens.
    Trigger(Command::Terminal);
    EXPECT_TRUE(Eventually([] {
        return Pane("response").Contains("The other party's motor 1 reported event 5 (0).\r\n") &&
               Pane("response").Contains("The other party's motor 1 reported event 12 (70).\r\n");
    }));
}

TEST_F(RemoteSession, AStopDoesNotWaitBehindABacklogOfMotorText)
{
    // The backlog is there before the session starts, so the first round already meets it.
    BobPosts(&sim::WebTables::received, std::vector<std::string>(100, "1,Px.1=5/*"));
    JoinQuietly(kBothMotors);
    ASSERT_TRUE(Eventually([] { return Pane("response").Contains("Px.1=5"); }));
    BobPosts(&sim::WebTables::sent, {"1,].1"});
    EXPECT_TRUE(Eventually([this] { return Rig().Received("].1"); }));
    // The last record of the backlog is still waiting, which proves that the stop overtook it.
    EXPECT_FALSE(m_database->Tables().received[99].acknowledged);
}

TEST_F(RemoteSession, MalformedRecordsAreSkippedAndNoCommandRunsTwice)
{
    // This page acknowledges records. While it fails, the same ones stay waiting and are offered
    // again.
    m_database->SetFault({.kind = FaultKind::ErrorStatus, .page = "edit_sent.lasso"});
    BobPosts(&sim::WebTables::sent, {"2,x", "<", "1,?96.1", "0,hello"});
    JoinQuietly(kLocalMotor);
    // Eight tries for four records mean that some have come round again.
    ASSERT_TRUE(Eventually([this] { return RequestsFor("edit_sent.lasso") >= 8; }));
    // The command and the chat stand there once each despite the repeats, and the two malformed
    // records not at all.
    EXPECT_EQ(Pane("sent"), "?96.1\r\nhello\r\n");

    // Pages that make no sense neither end the session nor make it ask faster.
    m_database->SetFault({.kind = FaultKind::GarbagePage});
    const Clock::time_point start = Clock::now();
    const auto polls = RequestsFor("sent_zero.lasso");
    ASSERT_TRUE(Eventually([&] { return RequestsFor("sent_zero.lasso") >= polls + 2; }));
    EXPECT_GE(Clock::now() - start, std::chrono::seconds(2)) << "A round follows the last without a pause";
    EXPECT_TRUE(Frame().m_bRemoteSession);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    // A side that drives just its local motor has no use for the other motor's text and does not
    // ask for it.
    EXPECT_EQ(RequestsFor("received_zero.lasso"), 0);
}

TEST_F(RemoteSession, AnErrorPageIsNoRecordAndAcknowledgesNone)
{
    // Its text could be taken for a record: for a command that runs on the motor, or for motor text.
    BobPosts(&sim::WebTables::sent, {"1,P1.1=77"});
    // This page delivers the content of a record. A failure here is tried again, unlike a failed
    // post, which ends the session.
    m_database->SetFault({.kind = FaultKind::ErrorStatus, .page = "search_sent.lasso"});
    JoinQuietly(kBothMotors);
    ASSERT_TRUE(Eventually([this] { return RequestsFor("search_sent.lasso") >= 2; }));
    // An acknowledged record would not be offered again, and the command would be lost.
    EXPECT_FALSE(m_database->Tables().sent[0].acknowledged);

    m_database->SetFault({.kind = FaultKind::ErrorStatus, .page = "search_received.lasso"});
    BobPosts(&sim::WebTables::received, {"1,far away/*"});
    ASSERT_TRUE(Eventually([&] { return RequestsFor("search_received.lasso") >= 2; }));
    EXPECT_FALSE(m_database->Tables().received[0].acknowledged);
    // These words are from the error page itself.
    EXPECT_THAT(Pane("response").Str(), Not(HasSubstr("not available")));

    // Both records are still in the database, so they arrive as soon as the pages work.
    m_database->ClearFault();
    EXPECT_TRUE(
        Eventually([this] { return Rig().Value("P1") == 77 && Pane("response").Contains("far away"); }));
    EXPECT_TRUE(Frame().m_bRemoteSession);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(RemoteSession, NoNewIdIsDrawnFromAnErrorPage)
{
    m_database->SetFault({.kind = FaultKind::ErrorStatus, .page = "maxvalue.lasso"});
    Join("ann", kRemoteMotor, std::nullopt);
    // The message carries the status of the reply, so the user learns more than that it failed.
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(AllOf(HasSubstr("500"), EndsWith(kNoLongerRemote))));
    ExpectNoSession();
}

// A new ID is one more than the highest. A page without a number, if read as 0, would lead into
// session 1.
TEST_F(RemoteSession, NoNewIdIsDrawnFromAPageThatHoldsNoNumber)
{
    // Session 1 is another party's, who has left a command there.
    m_database->ChangeTables([](sim::WebTables& tables) {
        tables.sent.push_back({.session = 1, .user = "bob", .data = "1,P1.1=77"});
    });
    const std::int32_t p1 = Rig().Value("P1");
    m_database->SetFault({.kind = FaultKind::GarbagePage, .page = "maxvalue.lasso"});
    Join("ann", kLocalMotor, std::nullopt);
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre(AllOf(HasSubstr("could not be understood"), EndsWith(kNoLongerRemote))));
    ExpectNoSession();
    Settle();
    // Not even a first poll goes out, so bob's command cannot reach the motor.
    EXPECT_EQ(RequestsFor("sent_zero.lasso"), 0);
    EXPECT_EQ(Rig().Value("P1"), p1);
}

TEST_F(RemoteSession, AnyFailedRequestEndsItWithOneMessage)
{
    // The pages cover the posts of both tables, a poll and the fetching of a record, with a
    // different way to fail for most of them.
    const sim::WebFault faults[] = {
        {.kind = FaultKind::HangUp, .page = "Add_sent.lasso"},
        {.kind = FaultKind::NotHttp, .page = "sent_zero.lasso"},
        {.kind = FaultKind::CutShort, .page = "search_received.lasso"},
        {.kind = FaultKind::HangUp, .page = "Add_received.lasso"},
        // The post is lost as surely.
        {.kind = FaultKind::ErrorStatus, .page = "Add_sent.lasso"},
    };
    for (const sim::WebFault& fault : faults) {
        SCOPED_TRACE(fault.page);
        // Set before joining, so that the first request for the page already meets the fault.
        m_database->SetFault(fault);
        // Gives the session a record to fetch, without which search_received.lasso would not be
        // asked for.
        BobPosts(&sim::WebTables::received, {"3,hello"});
        JoinQuietly(kBothMotors);
        // Each line is posted as a command and its reply as motor text, which brings both Add
        // pages into play. Several posts are under way, and still just one message may appear.
        for (int count = 0; count < 3; ++count)
            Link().SendLine("?96.1");
        ExpectOneFailureMessage();
        ExpectNoSession();
    }
}

TEST_F(RemoteSession, ACommandWhosePostGoesUnansweredIsNotPostedAgain)
{
    // The connection closes without a reply, so this side cannot know whether the post has
    // arrived. Sent again, the command could run twice on the other motor.
    m_database->SetFault({.kind = FaultKind::HangUp, .page = "Add_sent.lasso"});
    JoinQuietly(kRemoteMotor);
    TypeCommand("^.1");
    ExpectOneFailureMessage();
    EXPECT_EQ(RequestsFor("Add_sent.lasso"), 1);
}

TEST_F(RemoteSession, ItAlsoEndsWhenTheDatabaseDiesBehindAnotherView)
{
    JoinQuietly(kRemoteMotor);
    Trigger(Command::MotionChart);
    Settle();
    // The session fails while the terminal, with its connect button, is not shown.
    m_database.reset();
    ExpectOneFailureMessage();
    // The terminal has to open in the state without a session, and must not report the failure a
    // second time.
    Trigger(Command::Terminal);
    Settle();
    ExpectNoSession();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(RemoteSession, AHangingDatabaseEndsItAndNeverHoldsUpTheLocalMotor)
{
    JoinQuietly(kBothMotors);
    // Set after joining, so the session is already running when the relay stops answering.
    m_database->SetFault({.kind = FaultKind::Hang});
    TypeCommand("].1");
    // The request is still waiting and the session counts as alive, but the local motor gets its
    // stop without waiting for the relay.
    EXPECT_TRUE(Frame().m_bRemoteSession);
    EXPECT_TRUE(Eventually([this] { return Rig().Received("].1"); }));
    // A request that gets no reply is given up in the end, with the same single message as any
    // other failure.
    ExpectOneFailureMessage();
    ExpectNoSession();
}

TEST_F(RemoteSession, ARequestThatTheLastOneLeftHangingDoesNotEndIt)
{
    // Only this page hangs, and a session that drives just the local motor does not ask for it.
    // The second session therefore has no hanging request of its own.
    m_database->SetFault({.kind = FaultKind::Hang, .page = "received_zero.lasso"});
    JoinQuietly(kRemoteMotor);
    ASSERT_TRUE(Eventually([this] { return RequestsFor("received_zero.lasso") == 1; }));
    // Leaves while the request is open. Its failure belongs to the first session and must not be
    // charged to the next.
    Click("connect");
    JoinQuietly(kLocalMotor);
    BobPosts(&sim::WebTables::sent, {"1,P1.1=77"});
    EXPECT_TRUE(Eventually([this] { return Rig().Value("P1") == 77; }));
    EXPECT_TRUE(Frame().m_bRemoteSession);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(RemoteSession, QuittingAbandonsARequestThatHangs)
{
    m_database->SetFault({.kind = FaultKind::Hang, .page = "received_zero.lasso"});
    JoinQuietly(kRemoteMotor);
    ASSERT_TRUE(Eventually([this] { return RequestsFor("received_zero.lasso") == 1; }));
    CloseFrame();
    // The program goes down with the request still open. Neither a wait for it nor a late message
    // may follow.
    m_app.reset();
    PumpMessages();
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

/// Its reply would be taken for that of the exchange, or cut it short.
TEST_F(RemoteSession, TheOtherPartysCommandWaitsUntilNoExchangeAwaitsItsReply)
{
    JoinQuietly(kLocalMotor);
    // Clears what joining and connecting have sent, so that the count at the end covers this
    // command alone.
    Rig().ClearLines();
    BobPosts(&sim::WebTables::sent, {"1,P1.1=77"});
    // Longer than a round of the session.
    Link().Pause(std::chrono::milliseconds(2500));
    // At least one round has gone by, so the command was there to be fetched, but it was held back
    // while the link was busy.
    EXPECT_FALSE(Rig().Received("P1.1=77"));
    EXPECT_TRUE(Eventually([this] { return Rig().Value("P1") == 77; }));
    // Held back and offered again, it must still run no more than once.
    EXPECT_EQ(std::ranges::count(Rig().Lines(), std::string("P1.1=77")), 1);
}

/// The frame identifies the motor after a power-on in several exchanges, between which the window pumps: a
/// listing asked for meanwhile would run into the identification's reply and lose its end.
TEST_F(RemoteSession, TheOtherPartysCommandWaitsUntilTheMotorIsIdentifiedAfterAPowerOn)
{
    JoinQuietly(kLocalMotor);
    // Noted beforehand, since connecting may already have counted a power-on.
    const int powerOns = Frame().PowerOnsOf(1);
    Rig().ClearLines();
    Rig().PowerCycle();
    // Bob's listing is posted as soon as the frame knows of the power-on, when the identification
    // is just beginning.
    ASSERT_TRUE(Eventually([&] { return Frame().PowerOnsOf(1) > powerOns; }));
    BobPosts(&sim::WebTables::sent, {"1,?96.1"});
    ASSERT_TRUE(Eventually([this] { return Rig().Received("?96.1"); }));
    const std::vector<std::string> lines = Rig().Lines();
    // This line is part of the identification. Clearing the lines above keeps the one from
    // connecting out of the search.
    const auto identification = std::ranges::find(lines, std::string("%100.1"));
    ASSERT_NE(identification, lines.end());
    EXPECT_LT(identification - lines.begin(), std::ranges::find(lines, std::string("?96.1")) - lines.begin());
}

/// The other party's browser lists this party's motor, whose listings hold its passwords.
TEST_F(RemoteSession, NoPasswordOfTheMotorCrossesInWhatItSays)
{
    JoinQuietly(kBothMotors);
    // The first three bring out passwords; the reply to the last marks the point up to which the
    // posts are read.
    BobPosts(&sim::WebTables::sent, {"1,?87.1", "1,%85.1", "1,K15.1", "1,?96.1"});
    const std::string agent = "K15.1=" + std::to_string(sim::kAgentPassword);
    const std::string motor = "K0=" + std::to_string(sim::kMotorPassword);
    ASSERT_TRUE(Eventually([this] { return Rig().Received("?96.1"); }));
    const std::vector<std::string> posted = PostedUntil(&sim::WebTables::received, "Px.1=");
    std::string relayed;
    // The type and its comma are cut off and the rest is joined, so that a password split between
    // two records would be found as well.
    for (const std::string& record : posted)
        relayed += record.substr(2);
    // The values are masked but their names stay, and K16, which is no password, passes as it is.
    EXPECT_THAT(relayed, AllOf(HasSubstr("K15.1=****"), HasSubstr("=****,iaOffset="), HasSubstr("K16.1="),
                               Not(HasSubstr(agent)), Not(HasSubstr(motor))));
    EXPECT_TRUE(Pane("response").Contains(agent.c_str())) << "This party sees its own motor as it is";
}

/// The other party would run each of the slider's speeds in the units of its own motor, and half a second
/// apart, long after the slider has been let go.
TEST_F(RemoteSession, TheJogIsRefusedWhileTheLinkMirrors)
{
    // Opens the jog, drags the slider to its maximum and lets go. The result tells whether the jog
    // opened at all.
    const auto slide = [this] {
        const bool opened = Jog([](QDialog& dialog) {
            auto& slider = Find<QSlider>("speedSlider", &dialog);
            slider.setSliderDown(true);
            slider.setSliderPosition(slider.maximum());
            slider.setSliderDown(false);
        });
        Settle();
        return opened;
    };
    for (const char* mode : {kBothMotors, kRemoteMotor}) {
        JoinQuietly(mode);
        EXPECT_FALSE(slide()) << mode;
        EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("remote help session"))) << mode;
        // Posts keep their order, so once this line is in the table, any speed from the slider
        // would be there too.
        Link().SendLine("?96.1");
        Settle();
        EXPECT_TRUE(Eventually([&] {
            const sim::WebTables tables = m_database->Tables();
            return std::ranges::any_of(tables.sent,
                                       [](const sim::RelayRecord& r) { return r.data == "1,?96.1\r\n"; });
        }));
        for (const sim::RelayRecord& record : m_database->Tables().sent)
            EXPECT_THAT(record.data, Not(HasSubstr("S."))) << mode;
        Click("connect");
        ASSERT_FALSE(Frame().m_bRemoteSession);
        // The line that marks the end would otherwise still be there from the first mode, and the
        // wait would end too early.
        m_database->ChangeTables([](sim::WebTables& tables) { tables.sent.clear(); });
    }

    JoinQuietly(kBothMotors);
    Frame().SetLanguage(Language::Japanese);
    Settle();
    // The refusal follows the language of the frame.
    Trigger(Command::Jog);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(testing::StartsWith("リモート接続中に")));
    Click("connect");
    Frame().SetLanguage(Language::English);
    Settle();

    // Driving the local motor alone mirrors nothing, and the jog opens.
    JoinQuietly(kLocalMotor);
    EXPECT_TRUE(slide());
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

/// A site where the factory reset would work.
class RemoteSessionAtAFactory : public RemoteSession {
protected:
    void SetUp() override
    {
        // The view and its files are in place before the base class connects, so the reset lacks
        // nothing but the end of the session.
        m_tools.Add<CResetMotorFactory>(ViewKind::ResetMotor);
        Put("DeviceInfo.ini", "QAL 11\r\n");
        Put("DeviceRecord.ini", "QAL =  7, 10, 5\r\n");
        Put("KFile/QAL_a.ZTK", "%Hardware Version = QAL\r\nK20.1=0\r\nK42.1=77");
        RemoteSession::SetUp();
    }
};

TEST_F(RemoteSessionAtAFactory, TheResetViewIsRefusedSoThatNoneOfItsLinesReachesTheOtherParty)
{
    // With the password entered, the session is the one reason left for the refusal.
    Frame().EnterFactoryPassword("MossCrab");
    JoinQuietly(kBothMotors);
    Trigger(Command::ResetMotor);
    Settle();
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(HasSubstr("remote help session")));
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::Terminal);

    // Posts keep their order, so whatever the view would have posted comes before these.
    Link().SendLine("?96.1");
    // The list line is the first record of this party, so the view has posted nothing before it.
    EXPECT_THAT(PostedUntil(&sim::WebTables::sent, "1,?96.1"), ElementsAre("1,?96.1\r\n"));
    for (const std::string& received : PostedUntil(&sim::WebTables::received, "Px.1="))
        EXPECT_THAT(received, Not(HasSubstr(std::to_string(sim::kMotorPassword))));

    Frame().SetLanguage(Language::Japanese);
    Settle();
    Trigger(Command::ResetMotor);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre(testing::StartsWith("リモート接続中は")));

    // Once the session is over, nothing of the reset reaches the relay.
    Click("connect");
    ASSERT_FALSE(Frame().m_bRemoteSession);
    // Remembers where the requests stand, so that the posts of the session itself are not counted
    // below.
    const std::size_t posted = m_database->Requests().size();
    Trigger(Command::ResetMotor);
    Settle();
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::ResetMotor);
    // Both pages that post begin with this prefix, so one test covers commands and motor text.
    for (std::size_t request = posted; request < m_database->Requests().size(); ++request)
        EXPECT_THAT(m_database->Requests()[request].page, Not(testing::StartsWith("Add_")));
}

/// The design views read the motor's own password to unlock its gains.
class RemoteSessionWithDesignViews : public RemoteSession {
protected:
    void SetUp() override
    {
        m_tools.Add<CHinfDesign>(ViewKind::HinfDesign);
        m_tools.Add<CController_DST>(ViewKind::DesignDST);
        RemoteSession::SetUp();
    }
};

TEST_F(RemoteSessionWithDesignViews, EveryViewThatReadsTheMotorsPasswordIsRefused)
{
    JoinQuietly(kBothMotors);
    // Each view is tried in each language, and each attempt has to leave the terminal in place
    // with a single message.
    for (const Language language : {Language::English, Language::Japanese}) {
        Frame().SetLanguage(language);
        Settle();
        for (const Command command : {Command::HinfDesign, Command::DesignTest}) {
            Trigger(command);
            Settle();
            EXPECT_THAT(
                m_prompter.TakeTexts(),
                ElementsAre(HasSubstr(language == Language::English ? "remote help session" : "リモート")))
                << static_cast<int>(command);
            EXPECT_EQ(Frame().m_nViewKind, ViewKind::Terminal);
        }
    }

    // Its post and its reply mark the end in one table each, which is why the text to wait for
    // depends on the table.
    Link().SendLine("?96.1");
    for (const auto table : {&sim::WebTables::sent, &sim::WebTables::received}) {
        for (const std::string& posted :
             PostedUntil(table, table == &sim::WebTables::sent ? "1,?96.1" : "Px.1="))
            EXPECT_THAT(posted, AllOf(Not(HasSubstr("%85")), Not(HasSubstr("W=")), Not(HasSubstr("W.")),
                                      Not(HasSubstr(std::to_string(sim::kMotorPassword)))));
    }

    // Once the session is over, the views open as ever.
    Click("connect");
    ASSERT_FALSE(Frame().m_bRemoteSession);
    Trigger(Command::HinfDesign);
    Settle();
    EXPECT_EQ(Frame().m_nViewKind, ViewKind::HinfDesign);
}

} // namespace
} // namespace zenthra
