/*
 * Checks how foreground, background and silent tasks share one serial line. The turn plan, the
 * line watchdogs and the batch queue are tested alone, with ticks and times passed in. The other
 * tests go through the port: a Send call queues a task, the timer's ticks run it against the rig,
 * and a completion is reported with the kind of queue, the motor and the identifier. Some tests
 * set a timer interval of 30 seconds to hold the queues still while they arrange them.
 */
#include "comm_server/scheduling/batch_queue.h"
#include "comm_server/scheduling/turn_plan.h"
#include "comm_server/transport/line_activity.h"
#include "tests/comm_server/comm_port_fixture.h"

namespace zenthra {
namespace {

TEST(TurnPlan, SharesTheTicksByTheRatio)
{
    // A ratio of 2 gives two foreground turns to one background turn, and -2 the reverse. At 32767
    // the other side gets no turn within these six ticks. With 0 the side that has work gets the
    // turns; they alternate if both have some and stay in the foreground if neither has.
    const struct {
        std::int16_t ratio;
        bool foreground;
        bool background;
        std::string_view turns;
    } cases[] = {
        {1, true, true, "FBFBFB"},     {2, true, true, "FFBFFB"},      {-2, true, true, "BFBBFB"},
        {32767, true, true, "FFFFFF"}, {-32767, true, true, "BBBBBB"}, {0, true, true, "FBFBFB"},
        {0, false, true, "BBBBBB"},    {0, true, false, "FFFFFF"},     {0, false, false, "FFFFFF"},
    };
    for (const auto& each : cases) {
        CTurnPlan plan;
        plan.SetRatio(each.ratio);
        std::string turns;
        while (turns.size() < each.turns.size()) {
            plan.Tick(each.foreground, each.background);
            turns += plan.CurrentTurn() == Turn::Foreground ? 'F' : 'B';
        }
        EXPECT_EQ(turns, each.turns) << "ratio " << each.ratio;
    }
}

TEST(LineActivity, WatchdogsBarkOnceAndHoldTheBackgroundBack)
{
    CLineActivity activity;
    const Clock::time_point start = Clock::now();
    // A line on which nothing was ever received sets off no watchdog, however late it is.
    EXPECT_THAT(activity.CheckWatchdogs(start + 1h), IsEmpty());

    activity.NoteSerialBytes(start);
    activity.NoteLineEvents(evRXCHAR | evRXFLAG);
    EXPECT_THAT(activity.CheckWatchdogs(start + 199ms), IsEmpty());
    // The background gets no turn until the idle watchdog has barked, about 200 ms after the last
    // bytes. The silent one follows at about 3 s, and neither barks again at 1 h.
    EXPECT_FALSE(activity.ClaimBackgroundTurn());
    EXPECT_THAT(activity.CheckWatchdogs(start + 201ms), ElementsAre(MotorEvent::LineIdle));
    EXPECT_TRUE(activity.ClaimBackgroundTurn());
    EXPECT_THAT(activity.CheckWatchdogs(start + 2999ms), IsEmpty());
    EXPECT_THAT(activity.CheckWatchdogs(start + 3001ms), ElementsAre(MotorEvent::LineSilent));
    EXPECT_THAT(activity.CheckWatchdogs(start + 1h), IsEmpty());

    // runs ends as the number of the call that first returned true, the 99th.
    int runs = 1;
    while (!activity.CountRun())
        ++runs;
    EXPECT_EQ(runs, 99);
}

TEST(BatchQueue, EachPieceOfTextSatisfiesOneWaitHoweverItIsCut)
{
    const Clock::time_point now = Clock::now();
    CBatchQueue queue;
    // The same text is awaited twice, and the empty wait needs nothing. The first Match brings one
    // whole copy and the start of another; the empty one must not count that copy again, and "ly"
    // completes the second.
    queue.Push({{"a rather long reply", "", "a rather long reply"}, now + 1s, 1});
    EXPECT_THAT(queue.Match("a rather long reply\r\na rather long rep", now), IsEmpty());
    EXPECT_THAT(queue.Match("", now), IsEmpty());
    EXPECT_THAT(queue.Match("ly", now), ElementsAre(testing::FieldsAre(vbSilent, 1)));
}

using Scheduler = CCommPortFixture;

TEST_F(Scheduler, RefusesSlotsOutOfRangeAndLinesWithoutALink)
{
    // Without a link a stop is dropped without a word, while other commands tell the user to open
    // the port.
    m_port->MotorStop(1, 0);
    EXPECT_THAT(m_user.TakeTexts(), IsEmpty());
    m_port->MotorEnable(1, 0);
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Open Comm Port and then Click on the Button Please"));

    Open();
    // SendZTL also takes -1 as a slot, but SendbgZTL and get_m_Result begin at 0. A refused call
    // sends nothing.
    std::int32_t value = 0;
    EXPECT_TRUE(
        FailsWith(m_port->SendZTL("^.1", "", 1024, 0), ztGoesBeyondBoundary, "Index withing -1 and 1023"));
    EXPECT_TRUE(
        FailsWith(m_port->SendbgZTL("^.1", "", -1, 0), ztGoesBeyondBoundary, "Index withing 0 and 1023"));
    EXPECT_TRUE(FailsWith(m_port->get_m_Result(-1, value), ztGoesBeyondBoundary, "Index withing 0 and 1023"));
    EXPECT_THAT(LinesSent(), IsEmpty());

    // An interval of 0 is not kept: 10 is read back. A memory length of 4 does not take slot 1023
    // away either.
    m_port->put_TimerInterval(0);
    EXPECT_EQ(Get(&ICommPort::get_TimerInterval), 10);
    m_rig->SetPosition(9);
    m_port->SetMemoryLength(4);
    m_port->MotorQuery(1, 1023, vbPos, 1);
    ASSERT_TRUE(Completes({vbForeGnd, 1, 1}));
    EXPECT_EQ(Slot(1023), 9);
}

TEST_F(Scheduler, BackgroundTasksRepeatUnseenAndEachReportsItsOwnMotor)
{
    Open();
    m_rig->SetPosition(10, 1);
    m_rig->SetPosition(20, 2);
    const std::string lines[] = {"?96.1", "?96.2"};
    const std::string waits[] = {"*", "*"};
    const std::int32_t slots[] = {1, 2};
    m_port->SendbgmZTL(lines, waits, 2, slots, 5);

    // The loop below indexes six completions, so it must not run before they are there.
    ASSERT_TRUE(Eventually([&] { return m_heard.completions.size() >= 6; }));
    for (std::int32_t run = 0; run < 6; ++run)
        EXPECT_EQ(m_heard.completions[run], (Event{vbBackGnd, run % 2 + 1, 5}));
    EXPECT_EQ(Slot(1), 10);
    EXPECT_EQ(Slot(2), 20);
    // Replies to background queries go to the slots and stay out of the text that the client
    // reads.
    EXPECT_THAT(Get(&ICommPort::ReadCommPort), Not(HasSubstr("Px")));

    m_port->DeletebgZTL();
    EXPECT_TRUE(Eventually([&] { return Get(&ICommPort::get_m_QueBackCount) == 0; }));
}

TEST_F(Scheduler, DeletingTheBackgroundNeverSwallowsAStopCommand)
{
    Open();
    for (const std::int16_t ratio : {1, 32767}) {
        m_port->put_m_BackForeRatio(ratio);
        m_port->DeletebgZTL();
        // The stop is queued while the deletion may still be waiting for its tick, and it must
        // survive it at either ratio.
        m_port->MotorStop(2, 0);
        EXPECT_THAT(LinesSent(), ElementsAre("].2"));
    }
}

TEST_F(Scheduler, DeletesByIdentifierOrAltogether)
{
    Open();
    // The long interval keeps the tasks in their queues until the deletion has been asked for.
    m_port->put_TimerInterval(30000);
    for (const char* line : {"P1.1=1", "P1.1=2"})
        m_port->SendZTL(line, "", kScratchSlot, 7);
    m_port->SendbgZTL("?96.1", "*", 0, 7);
    // In the foreground just the first task with identifier 7 goes, so P1.1=2 is still sent. The
    // background task with the same identifier goes too.
    m_port->DeleteZTLOnQues(vbExecute, 7);
    EXPECT_EQ(Get(&ICommPort::get_m_QueBackCount), 0);
    m_port->put_TimerInterval(10);
    EXPECT_THAT(LinesSent(), ElementsAre("P1.1=2"));

    m_port->put_TimerInterval(30000);
    const std::string lines[] = {"P1.1=3"};
    m_port->SendSilentZTL(lines, lines, 60, 1, 0);
    // DeleteZTL takes effect at a later tick: P1.1=4, queued after it, still counts as one task
    // here but is deleted along with the rest and never sent.
    m_port->DeleteZTL();
    m_port->SendZTL("P1.1=4", "", kScratchSlot, 0);
    EXPECT_EQ(Get(&ICommPort::get_m_QueForeCount), 1);
    m_port->put_TimerInterval(10);
    ASSERT_TRUE(Eventually([&] { return Get(&ICommPort::get_m_QueForeCount) == 0; }));
    EXPECT_EQ(Get(&ICommPort::get_m_QueSilentCount), 0);
    EXPECT_THAT(LinesSent(), IsEmpty());
}

TEST_F(Scheduler, LowPriorityTasksRunWhenNothingElseDoes)
{
    Open();
    m_port->put_TimerInterval(1);
    // At this ratio the foreground has nearly all the turns, so ?97.1 is left waiting while the
    // low-priority ?96.2 runs on idle ticks.
    m_port->put_m_BackForeRatio(32767);
    // The ratio holds from the next tick on, and the count of idle ticks begins with a line.
    LinesSent();
    m_port->SendbgZTL("?97.1", "*", 0, 1);
    m_port->SendSbgZTL("?96.2", "*", 1, 2);
    EXPECT_TRUE(Sent("?96.2", 2));
    EXPECT_TRUE(Completes({vbBackGnd, 2, 2}));
    EXPECT_FALSE(m_rig->Received("?97.1"));
}

TEST_F(Scheduler, SilentBatchEndsWhenAllHasComeOrItsTimeIsUp)
{
    Open();
    const std::string lines[] = {"?96.1", "?96.2"};
    // The answers are listed in the opposite order to the queries, since they may come in any
    // order.
    const std::string answers[] = {"Px.2=", "Px.1="};
    // Nothing asks motor 3, so this batch can end by its time alone and reports vbTimeout instead
    // of vbSilent.
    const std::string never[] = {"", "Px.3="};
    m_port->SendSilentZTL(lines, answers, 20, 2, 41);
    m_port->SendSilentZTL(lines, never, 1, 2, 42);
    EXPECT_TRUE(Completes({vbSilent, 2, 41}));
    EXPECT_TRUE(Completes({vbTimeout, 2, 42}));
    EXPECT_EQ(Get(&ICommPort::get_m_QueSilentCount), 0);
}

TEST_F(Scheduler, ExecutePollsTheMotorUntilItIsInPosition)
{
    Open({.baud = 0});
    // ExecuteZTL polls from the background queue, so the background gets twenty turns to each one
    // of the foreground.
    m_port->put_m_BackForeRatio(-20);
    m_port->SendZTL("P.1=5000,S.1=100,A.1=100", "", kScratchSlot, 0);
    ASSERT_TRUE(IsOk(m_port->ExecuteZTL("^.1", 4, 13)));
    ASSERT_TRUE(Eventually([&] { return Get(&ICommPort::get_m_QueBackCount) == 0; }));
    EXPECT_EQ(m_rig->State().position, 5000);
    EXPECT_EQ(Slot(4), kStatusInPosition);
    EXPECT_TRUE(Comes(m_heard.polls, {vbExecute, 1, 13}));
    EXPECT_TRUE(FailsWith(m_port->ExecuteZTL("P.1=5", 4, 0), ztWrongMotorID, "Wrong Motor ID"));
}

TEST_F(Scheduler, CallbackMayExchangeAndNameTheNextLine)
{
    // The callback is passed as a plain address, so its lambda may not capture anything. It calls
    // this static function object, which can.
    static std::function<void(std::int32_t, std::string&)> handler;
    handler = [&](std::int32_t value, std::string& next) {
        // The exchange with motor 2 runs inside the callback, before the next line is named: 30 +
        // 4 gives P1.1=34.
        next = FormatText("P1.1=%d", value + Block("?96.2").value).Str();
    };
    const CompletionCallback callback = [](std::int32_t value, std::string& next) { handler(value, next); };
    Open();
    m_rig->SetPosition(30, 1);
    m_rig->SetPosition(4, 2);
    const auto address = reinterpret_cast<std::intptr_t>(callback);
    m_port->SendcbZTL("?96.1", "*", 0, address, 6);
    EXPECT_THAT(LinesSent(), ElementsAre("?96.1", "?96.2", "P1.1=34"));
    // The callback's address, cut to 32 bits, stands where other completions carry the kind of
    // queue.
    EXPECT_TRUE(Completes({static_cast<std::int32_t>(address), 2, 30}));
}

TEST_F(Scheduler, SamplesAMotionIntoConsecutiveSlots)
{
    Open();
    m_port->MotorExecBank(2, 5, 3, vbPos, 42);
    m_port->MotorResponse(1, 100, 20, 30, 0, vbStatus, 43);
    std::vector<std::string> lines = LinesSent();
    // This line has no fixed place among the samples, so it is counted and removed before the
    // order of the others is checked.
    EXPECT_EQ(std::erase(lines, "|2.1,P0.1=100,S0.1=20,A0.1=30"), 1);
    EXPECT_THAT(lines, ElementsAre("?96.2", "[5.2", "?96.2", "?96.2", "?96.2", "?99.1", "^.1", "?99.1"));
    EXPECT_TRUE(Completes({vbForeGnd, 2, 42}));
    EXPECT_LT(Get(&ICommPort::get_m_Timing, 2), Get(&ICommPort::get_m_Timing, 3));
}

TEST_F(Scheduler, SamplesArriveInOrderAndOneAtATimeThoughTheSinkPumps)
{
    Open();
    std::vector<std::int32_t> values;
    m_heard.onMotorEvent = [&](Event event) {
        if (event[0] != MotorEvent::Sample)
            return;
        // While sample 0 is still being handled, the sink exchanges a line and pumps messages.
        // Were other samples delivered meanwhile, they would be stored before the 0 and the values
        // would not be sorted.
        if (event[2] == 0) {
            m_rig->Emit("5000.1\r\n");
            Block("?96.1");
            PumpFor(30ms);
        }
        values.push_back(event[2]);
    };
    std::string stream;
    for (int value = 0; value < 5000; ++value)
        stream += std::to_string(value) + ".1\r\n";
    m_rig->Emit(stream);
    // The stream gives 0 to 4999, and the sink itself adds 5000.
    ASSERT_TRUE(Eventually([&] { return values.size() == 5001; }));
    EXPECT_TRUE(std::ranges::is_sorted(values));
}

TEST_F(Scheduler, StatusWordsBelongToTheEventBeingFired)
{
    Open();
    std::vector<std::int32_t> words;
    m_heard.onMotorEvent = [&](Event event) {
        if (event[0] == MotorEvent::Status)
            words.push_back(Get(&ICommPort::get_m_MotorStatus, 7));
    };
    m_port->RegisterEvents(MotorEvent::BankEnd, 2, 0.01);
    // An unknown event number brings a message to the user and no report of a missed event.
    m_port->RegisterEvents(40, 2, 0.01);
    m_rig->Emit("Ux.1=4\r\nUx.1=8\r\n");
    EXPECT_TRUE(Reports({MotorEvent::Status, 1, 8}));
    EXPECT_THAT(words, ElementsAre(4, 8));
    EXPECT_TRUE(Reports({MotorEvent::BankEnd, 2, kEventMissed}));
    m_port->MotorStop(1, 0);
    EXPECT_TRUE(Reports({MotorEvent::LineIdle, 0, 0}));
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Wrong Event No. !"));
}

} // namespace
} // namespace zenthra
