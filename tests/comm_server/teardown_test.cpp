/*
 * Takes a port server down, or loads it heavily, while it is busy, and checks what still reaches
 * the client. The Teardown tests run once for each row of kOccupations: Interrupt() opens the
 * port, posts a message and begins the row's work, and the message then releases or closes the
 * port in the midst of it. The Sink tests put lambdas into m_heard instead, so that the release,
 * the exchange or the delay happens inside an event.
 */
#include "tests/comm_server/comm_port_fixture.h"

#include <set>
#include <thread>

namespace zenthra {
namespace {

std::string Repeated(std::string_view text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

/// Something that keeps the server busy, and the line by which the motors can tell that it has begun.
struct Occupation {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    void (*begin)(ICommPort&);
    const char* line;
};

constexpr Occupation kOccupations[] = {
    {"QueuedExchange", [](ICommPort& port) { port.SendZTL("?P.1", "never*", 0, 0); }, "?P.1"},
    {"BlockingExchange",
     [](ICommPort& port) {
         std::int32_t number = 0;
         std::string echo;
         port.SendZTLBlock("?P.1", "never*", number, number, echo);
     },
     "?P.1"},
    {"BackgroundCallback",
     [](ICommPort& port) {
         // Captures nothing, so that it converts to a plain function pointer, which then travels
         // as an integer. The row's line is the text set here, so the row counts as begun only
         // after the callback has run.
         const CompletionCallback callback = [](std::int32_t, std::string& next) { next = "?97.1"; };
         port.SendcbbgZTL("?96.1", "*", 0, reinterpret_cast<std::intptr_t>(callback), 0);
     },
     "?97.1"},
    {"LongFile", [](ICommPort& port) { port.SendFile(Repeated("P1.1=1\r\n", 500), 0); }, "P1.1=1"},
    {"Dwell", [](ICommPort& port) { port.RunScript("^.1\r\nDwell(600000)"); }, "^.1"},
    {"StepWait", [](ICommPort& port) { port.RunScript("StartStep\r\n^.1\r\n^.2"); }, "^.1"},
    {"MotionWait", [](ICommPort& port) { port.RunScript("^.9"); }, "^.9"},
    {"EndlessScript", [](ICommPort& port) { port.RunScript("Lp0\r\nsVar1=?96.1\r\nP1.1=sVar1\r\nLp"); },
     "P1.1=0"},
};

class Teardown : public CCommPortFixture, public testing::WithParamInterface<Occupation> {
protected:
    /// Runs `end` from a message, in the midst of the occupation.
    void Interrupt(const Message& end)
    {
        Open();
        bool ended = false;
        const CMessageWindow window;
        // Posted ahead of begin(), because a blocking row would hold up whatever came after it.
        // The flag is set last, so waiting for it also proves that end() returned.
        window.Post([&] {
            EXPECT_TRUE(Sent(GetParam().line));
            end();
            ended = true;
        });
        GetParam().begin(*m_port);
        ASSERT_TRUE(Eventually([&] { return ended; }));
    }
};

INSTANTIATE_TEST_SUITE_P(During, Teardown, testing::ValuesIn(kOccupations),
                         [](const auto& each) { return each.param.name; });

TEST_P(Teardown, ReleaseEndsEverythingWithoutAnotherEvent)
{
    Interrupt([&] {
        // Gives the port a line to report just as it is released. Clearing m_heard afterwards
        // drops what came before, so the checks below see only later events.
        m_rig->Emit("Px.1=1\r\n");
        m_port.reset();
        m_heard = {};
    });
    EXPECT_TRUE(Eventually([&] { return !m_rig->HasClient(); }));
    PumpMessages();
    EXPECT_THAT(m_heard.completions, IsEmpty());
    EXPECT_THAT(m_heard.motorEvents, IsEmpty());
    EXPECT_THAT(m_heard.lineEvents, IsEmpty());
    EXPECT_EQ(CanUnloadServer(LibraryFolder() / "libLinkora.so").code, kOk);
}

TEST_P(Teardown, CloseLeavesAServerThatCanBeOpenedAgain)
{
    Interrupt([&] { m_port->CloseCommPort(); });
    EXPECT_TRUE(Eventually([&] { return !m_rig->HasClient(); }));
    m_port->StopMScript(1);
    // The exchange below has to block again, so the port is not reopened until DisableBlock is
    // back at 0.
    EXPECT_TRUE(Eventually([&] { return Get(&ICommPort::get_DisableBlock) == 0; }));
    ASSERT_TRUE(IsOk(m_port->OpenCommPort(m_rig->SerialSetting())));
    EXPECT_EQ(Block("?96.2").error, 0);
}

using Sink = CCommPortFixture;

TEST_F(Sink, MayReleaseTheServerAndHearsNoMore)
{
    for (const bool fromScript : {false, true}) {
        CreatePort();
        Open();
        m_heard.onMotorEvent = [&](Event event) {
            if (event[0] == MotorEvent::Sample || event[0] == MotorEvent::ScriptTranslated)
                m_port.reset();
        };
        if (fromScript)
            m_port->RunScript("^.1");
        else
            m_rig->Emit("1.1\r\n2.1\r\n3.1\r\n");
        ASSERT_TRUE(Eventually([&] { return !m_port; }));
        PumpMessages();
        // A sample's line is value, point, motor, so "2.1" would be reported as {12, 1, 2}. That
        // {12, 1, 1} comes last shows that neither later sample was delivered.
        EXPECT_EQ(m_heard.motorEvents.back(), fromScript ? (Event{14, 0, 0}) : (Event{12, 1, 1}));
    }
}

TEST_F(Sink, ThatTakesItsTimeDoesNotHoldUpAStopCommand)
{
    Open();
    bool stopped = false;
    m_heard.onMotorEvent = [&](Event event) {
        if (event[0] != MotorEvent::PowerOn)
            return;
        m_port->MotorStop(1, 0);
        stopped = Sent("].1");
        m_port->CloseCommPort();
    };
    m_rig->Emit("ID1\r\n");
    ASSERT_TRUE(Reports({MotorEvent::PowerOn, 1, 0}));
    EXPECT_TRUE(stopped);
}

TEST_F(Sink, MayAnswerEveryLineEventWithAnExchange)
{
    Open();
    int depth = 0;
    int deepest = 0;
    m_heard.onLineEvent = [&] {
        deepest = std::max(deepest, ++depth);
        // An exchange in here can raise a line event inside this one. The limit of 50 only stops a
        // runaway: the port must bound the nesting earlier, or the last check fails.
        if (deepest < 50)
            Block("?96.1");
        --depth;
    };
    EXPECT_EQ(Block("?96.2").error, 0);
    m_heard.onLineEvent = nullptr;
    EXPECT_GT(deepest, 0);
    EXPECT_LT(deepest, 50);
}

TEST_F(Sink, ThatIsSlowerThanTheMotorsLeavesTimeForOtherMessages)
{
    constexpr int kSamples = 200;
    Open();
    const CMessageWindow window;
    int samples = 0;
    int samplesBeforeClick = 0;
    m_heard.onMotorEvent = [&](Event event) {
        if (event[0] == MotorEvent::Sample && ++samples == 1)
            window.Post([&] { samplesBeforeClick = samples; });
        std::this_thread::sleep_for(1ms);
    };
    m_rig->Emit(Repeated("1.1\r\n", kSamples));
    ASSERT_TRUE(Eventually([&] { return samples == kSamples; }));
    // Still 0 if the click was not handled; 100 or more if it had to wait behind half of the
    // samples.
    EXPECT_GT(samplesBeforeClick, 0);
    EXPECT_LT(samplesBeforeClick, kSamples / 2);
}

TEST_F(Sink, ThatFallsFarBehindLosesWholeSamplesRatherThanHoardThem)
{
    Open();
    // More events than may wait for the client, and then more text than may wait to be searched.
    m_rig->Emit(Repeated("1.1\r", 110'000) + Repeated("123456789.12\r\n", 160'000) + "Saved.1\r\n");
    // Not Eventually(), which would pump.
    const Clock::time_point deadline = Clock::now() + 60s;
    // Events pile up as long as nothing pumps. "Saved.1" was emitted last, so once it is logged
    // the whole flood has been read.
    while (!CText(Log()).Contains("Saved.1") && Clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(CText(Log()).Contains("CommPort Buffer Overflow !"));

    std::set<Event> samples;
    bool caughtUp = false;
    m_heard.onMotorEvent = [&](Event event) {
        if (event[0] == MotorEvent::Sample)
            samples.insert(event);
        caughtUp = caughtUp || event[0] == MotorEvent::Origin;
    };
    ASSERT_TRUE(Eventually([&] {
        m_rig->Emit("Origin.1\r\n");
        return caughtUp;
    }));
    // A sample cut in the middle, say "789.12", would be reported with another value and fall
    // outside this set.
    EXPECT_THAT(samples, testing::IsSubsetOf(
                             {Event{MotorEvent::Sample, 1, 1}, Event{MotorEvent::Sample, 12, 123456789}}));
}

} // namespace
} // namespace zenthra
