#include "tests/comm_server/comm_port_fixture.h"

#include <random>

namespace zenthra {
namespace {

enum class Transport { Serial, Tcp };

class ExchangeOverEither : public CCommPortFixture, public testing::WithParamInterface<Transport> {
protected:
    void Connect(bool echo = true)
    {
        sim::RigSetup setup{.motor = {.echo = echo}, .motors = 2, .baud = 0};
        if (GetParam() == Transport::Tcp)
            setup.deviceServer.emplace();
        Open(setup);
    }
};

INSTANTIATE_TEST_SUITE_P(Transports, ExchangeOverEither, testing::Values(Transport::Serial, Transport::Tcp),
                         [](const auto& each) { return each.param == Transport::Serial ? "Serial" : "Tcp"; });

TEST_P(ExchangeOverEither, QueuedLineIsFramedAnsweredAndReported)
{
    Connect();
    m_rig->SetValue("K37", 7, 2);
    ASSERT_TRUE(IsOk(m_port->SendZTL("  ?k37.2 \r\n", "*", 5, 77)));

    ASSERT_TRUE(Completes({vbForeGnd, 2, 77}));
    EXPECT_THAT(m_rig->Lines(), ElementsAre("K37.2"));
    EXPECT_EQ(Slot(5), 7);
    EXPECT_GT(Get(&ICommPort::get_m_Timing, 5), 0);
    EXPECT_TRUE(Reads("K37.2=7\r\n"));
    EXPECT_TRUE(Signals(evRXCHAR));
    EXPECT_TRUE(Eventually([] { return CText(Log()).Contains("time = "); }));
    EXPECT_THAT(Log(), HasSubstr("K37.2=7"));
}

TEST_P(ExchangeOverEither, ReplyMayComeAtOnceLateOrAByteAtATime)
{
    Connect(false);
    const std::optional<sim::Fault> paces[] = {std::nullopt,
                                               sim::Fault{.kind = FaultKind::Late, .delay = 40ms},
                                               sim::Fault{.kind = FaultKind::ByteAtATime, .delay = 2ms}};
    std::int32_t position = -123456;
    for (const std::optional<sim::Fault>& pace : paces) {
        m_rig->ClearFaults();
        if (pace)
            m_rig->Inject(*pace);
        m_rig->SetPosition(++position);
        const Reply reply = Block("?96.1");
        EXPECT_EQ(reply.error, 0);
        EXPECT_EQ(reply.value, position);
        EXPECT_THAT(reply.echo, HasSubstr(FormatText("Px.1=%d\r", position).Str()));
        EXPECT_TRUE(Reports({MotorEvent::Position, 1, position}));
    }
    EXPECT_EQ(std::ranges::count(m_heard.lineEvents, 0), 3);
}

TEST_P(ExchangeOverEither, NoAnswerIsATimeOutNeverAZero)
{
    Connect();
    // An echo alone is no answer either. The long time-outs let a quiet serial line end the wait.
    for (const FaultKind fault : {FaultKind::Silent, FaultKind::Unanswered}) {
        m_rig->ClearFaults();
        m_rig->Inject({.kind = fault});
        for (const char* line : {"?96.1", "?71.1", "%84.1"}) {
            const Reply reply = Block(line);
            EXPECT_EQ(reply.error, vbTimeout) << line;
            EXPECT_EQ(reply.value, kTimedOut) << line;
        }
        m_heard = {};
        m_port->SendZTL("?96.2", "*", 3, 9);
        m_port->SendZTL("?71.1", "*", 4, 10);
        ASSERT_TRUE(Completes({vbTimeout, 2, 9}));
        ASSERT_TRUE(Completes({vbTimeout, 1, 10}));
        EXPECT_EQ(Slot(3), kTimedOut);
        EXPECT_EQ(Slot(4), kTimedOut);
    }
}

TEST_P(ExchangeOverEither, AReplyCutInItsNumberIsATimeOutNotAShorterNumber)
{
    for (const bool echo : {true, false}) {
        sim::RigSetup setup{.motor = {.echo = echo}, .motors = 12, .baud = 0};
        if (GetParam() == Transport::Tcp)
            setup.deviceServer.emplace();
        Open(setup);
        // "maxAxisNo=1" of "maxAxisNo=12\r\n", and the line falls quiet within the long time-out.
        m_rig->Inject({.kind = FaultKind::CutShort, .keep = 11});
        for (const char* wait : {"*", "maxAxisNo=*"}) {
            const Reply reply = Block("%84.1", wait);
            EXPECT_EQ(reply.error, vbTimeout) << wait;
            EXPECT_EQ(reply.value, kTimedOut) << wait;
        }
        m_port->SendZTL("%84.1", "*", 3, 9);
        ASSERT_TRUE(Completes({vbTimeout, 1, 9}));
        EXPECT_EQ(Slot(3), kTimedOut);
        m_port->CloseCommPort();
    }
}

TEST_P(ExchangeOverEither, OnlyASerialLineThatFallsQuietEndsAWaitWell)
{
    Connect();
    const Reply reply = Block("?71.1", "never*");
    EXPECT_EQ(reply.error, GetParam() == Transport::Serial ? 0 : vbTimeout);
    EXPECT_EQ(reply.value, GetParam() == Transport::Serial ? 0 : kTimedOut);
    EXPECT_THAT(reply.echo, HasSubstr("Temp.1="));
}

TEST_P(ExchangeOverEither, NoiseDoesNotSpoilTheNextExchange)
{
    Connect();
    std::mt19937 random(7);
    std::string noise(50'000, 'x');
    for (int count = 0; count < 50'000; ++count)
        noise += static_cast<char>(random());
    m_rig->Emit(noise + "Info=1,2\rPSL\rMD99=\rID\r99999999999999.99\r\r\nSaved.2\r\n");
    ASSERT_TRUE(Reports({MotorEvent::Saved, 2, 0}));

    m_rig->SetPosition(31);
    EXPECT_EQ(Block("?96.1").value, 31);
}

/// One kind of motor, with echo on or off, on a serial line.
class ExchangeWith : public CCommPortFixture,
                     public testing::WithParamInterface<std::tuple<sim::MotorKind, bool>> {};

std::string MotorName(const testing::TestParamInfo<ExchangeWith::ParamType>& each)
{
    constexpr std::array<const char*, 3> kKinds = {"Maker", "Family", "Third"};
    return std::string(kKinds.at(static_cast<std::size_t>(std::get<0>(each.param)))) +
           (std::get<1>(each.param) ? "Echo" : "Quiet");
}

INSTANTIATE_TEST_SUITE_P(Motors, ExchangeWith,
                         testing::Combine(testing::Values(sim::MotorKind::Maker, sim::MotorKind::Family,
                                                          sim::MotorKind::ThirdGeneration),
                                          testing::Bool()),
                         MotorName);

TEST_P(ExchangeWith, OnlyAnExchangeWithoutTheReplyThatItAwaitsEndsAsATimeOut)
{
    const auto [kind, echo] = GetParam();
    Open({.motor = {.kind = kind, .echo = echo}, .motors = 2, .baud = 0});

    enum Ends : bool { Answered = true, TimedOut = false };
    struct Pair {
        const char* line;
        const char* wait;
        /// With echo off and on.
        std::array<Ends, 2> healthy;
        /// When a status report comes in place of the answer.
        std::array<Ends, 2> displaced;
    };
    // With a lone "*", the first four await their own echo, which only a motor with echo on sends, and the
    // unaddressed listing an echo with its motor number, which no motor sends. A wait with a text of its own
    // ends when the line falls quiet, as listings of unknown length need; its caller reads the text.
    constexpr Pair kPairs[] = {
        {"?90.1", "*", {TimedOut, Answered}, {TimedOut, Answered}},
        {"%100.1", "*", {TimedOut, Answered}, {TimedOut, Answered}},
        {"?3.1", "*", {TimedOut, Answered}, {TimedOut, Answered}},
        {"P3.1=850", "*", {TimedOut, Answered}, {TimedOut, Answered}},
        {"?87", "*", {TimedOut, TimedOut}, {TimedOut, TimedOut}},
        {"%84.1", "*", {Answered, Answered}, {TimedOut, TimedOut}},
        {"?71.1", "*", {Answered, Answered}, {TimedOut, TimedOut}},
        {"?96.1", "*", {Answered, Answered}, {TimedOut, TimedOut}},
        {"K37.1", "*", {Answered, Answered}, {TimedOut, TimedOut}},
        {"?99.2", "*", {Answered, Answered}, {TimedOut, TimedOut}},
        {"%100.1", "HK*", {Answered, Answered}, {Answered, Answered}},
        {"?94.1", "T8*", {Answered, Answered}, {Answered, Answered}},
        {"?3.1", "B*", {Answered, Answered}, {Answered, Answered}},
        {"?1", "END*", {Answered, Answered}, {Answered, Answered}},
        {"?3", "aaaa", {Answered, Answered}, {Answered, Answered}},
        {"%84.1", "maxAxisNo=*", {Answered, Answered}, {Answered, Answered}},
    };

    std::int32_t id = 1000;
    const auto queued = [&](const Pair& pair) {
        constexpr std::int32_t kSlot = 7;
        m_port->SendZTL(pair.line, pair.wait, kSlot, ++id);
        const auto completion = [&] {
            return std::ranges::find_if(m_heard.completions, [&](Event event) { return event[2] == id; });
        };
        EXPECT_TRUE(Eventually([&] { return completion() != m_heard.completions.end(); })) << pair.line;
        return std::pair{(*completion())[0], Slot(kSlot)};
    };
    const auto blocking = [&](const Pair& pair) {
        const Reply reply = Block(pair.line, pair.wait);
        return std::pair{reply.error, reply.value};
    };

    std::vector<std::string> wrong;
    for (const bool displaced : {false, true}) {
        m_rig->ClearFaults();
        if (displaced)
            m_rig->Inject({.kind = FaultKind::Answer, .text = "Ux.1=8\r\n"});
        for (const Pair& pair : kPairs) {
            const Ends expected = (displaced ? pair.displaced : pair.healthy)[echo];
            for (const bool isQueued : {false, true}) {
                const auto [error, value] = isQueued ? queued(pair) : blocking(pair);
                const bool answered = error != vbTimeout && value != kTimedOut;
                if (answered != expected || (!answered && (error != vbTimeout || value != kTimedOut)))
                    wrong.push_back(FormatText("%s %s%s%s: %d, %d", pair.line, pair.wait,
                                               displaced ? " displaced" : "", isQueued ? " queued" : "",
                                               error, value)
                                        .Str());
            }
        }
    }
    EXPECT_THAT(wrong, IsEmpty());
}

using Exchange = CCommPortFixture;

TEST_F(Exchange, AnEarlierReplyIsNotTakenForThePresentOne)
{
    Open();
    m_port->put_TimerInterval(1000);
    for (std::int32_t position = 1; position <= 5; ++position) {
        m_rig->SetPosition(position);
        EXPECT_EQ(Block("?96.1").value, position);
    }
}

TEST_F(Exchange, BlockGoesOutAfterTheQueuedLinesAndKeepsAValueThatItDoesNotAwait)
{
    Open();
    m_port->SendZTL("P1.1=5", "", kScratchSlot, 0);
    m_port->SendZTL("P1.1=6", "", kScratchSlot, 0);
    const Reply reply = Block("P1.1=7", "");
    EXPECT_EQ(reply.error, 0);
    EXPECT_EQ(reply.value, Reply::kUntouched);
    EXPECT_THAT(LinesSent(), ElementsAre("P1.1=5", "P1.1=6", "P1.1=7"));
}

TEST_F(Exchange, BlockDoesNothingOnAClosedLinkOrAheadOfADelete)
{
    EXPECT_EQ(Block("?96.1").error, Reply::kUntouched);
    Open();
    m_port->put_TimerInterval(30000);
    m_port->DeletebgZTL();
    EXPECT_EQ(Block("?96.1").error, Reply::kUntouched);
}

TEST_F(Exchange, AListingWithoutItsEndIsAskedForOnceMore)
{
    Open();
    m_rig->Inject({.kind = FaultKind::Answer, .span = sim::FaultSpan::Once, .text = "P1.1=4\r\n"});
    m_rig->Inject({.kind = FaultKind::Answer, .text = "P1.1=4\r\nEND\r\n"});
    EXPECT_THAT(Block("?1.1", "END*").echo, HasSubstr("END"));
    EXPECT_THAT(LinesSent(), ElementsAre("?1.1", "?1.1"));
}

TEST_F(Exchange, AHandlerThatRunsMeanwhileNeitherTakesTheEchoNorHangs)
{
    Open();
    m_rig->SetPosition(11, 1);
    m_rig->SetPosition(22, 2);
    m_rig->Inject({.kind = FaultKind::ByteAtATime, .at = "?96.1", .delay = 4ms});
    const CMessageWindow window;
    Reply inner;
    window.Post([&] {
        Get(&ICommPort::ReadCommPort);
        inner = Block("?96.2");
    });
    const Reply outer = Block("?96.1");
    EXPECT_THAT(outer.echo, HasSubstr("?96.1\r\nPx.1=11\r"));
    EXPECT_EQ(inner.value, 22);
}

TEST_F(Exchange, ARefusedLineIsNeitherSentNorASuccess)
{
    Open();
    m_port->put_m_ZTLCheck(1);
    EXPECT_TRUE(FailsWith(m_port->SendCommPort("K12.1="), ztSendZTLError, "K12.1= is not sent to CommPort"));
    EXPECT_EQ(m_user.Messages().at(0).caption, "Syntax Error");
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("Nothing after =", "K12= is wrong"));

    m_port->SendZTL("W=0", "", 1, 8);
    EXPECT_TRUE(Completes({vbTimeout, 1, 8}));
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("W=0 is wrong"));
    EXPECT_THAT(LinesSent(), IsEmpty());
}

TEST_F(Exchange, DirectWritesGoOutAsGiven)
{
    Open();
    m_port->SendCommPort("p1.1=1,,p2.1=2\r\n");
    m_port->SendFile("p3.1=3\r\np4.1=4", 0);
    EXPECT_THAT(LinesSent(), ElementsAre("p1.1=1,p2.1=2", "p3.1=3", "p4.1=4"));
}

TEST_F(Exchange, CommDelayIsTheDifferenceOfTwoRoundTrips)
{
    Open();
    m_rig->Inject({.kind = FaultKind::Late, .at = "?99.2", .delay = 50ms});
    double seconds = 0;
    m_port->TestCommDelay(0, 2, seconds);
    EXPECT_GE(seconds, 0.05);
    EXPECT_TRUE(Completes({vbDirect, 2, 0}));
}

} // namespace
} // namespace zenthra
