/*
 * Work handed to a message window from other threads runs on the thread that owns it, and only
 * while that thread pumps. Post just queues, while Send blocks its caller until the handler has
 * run or the wait is given up. The timer test wakes the pump from its ticks.
 */
#include "platform/message_queue.h"

#include "platform/periodic_timer.h"
#include "tests/support/testing.h"

#include <atomic>
#include <future>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

TEST(MessageQueue, MessagesRunInOrderOnTheOwnersThread)
{
    CMessageWindow window;
    std::vector<int> order;
    std::thread::id sentOn;
    const std::jthread worker([&] {
        // Pumping inside the handler may run the second message nested; 1 is pushed first, so the
        // order still holds.
        window.Post([&] { order.push_back(1), PumpMessages(); });
        window.Post([&] { order.push_back(2); });
        EXPECT_TRUE(window.Send([&] { sentOn = std::this_thread::get_id(); }));
        EXPECT_NE(sentOn, std::thread::id());
        window.Post([&] { order.push_back(3); });
    });
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 3; }, 30s));
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(sentOn, std::this_thread::get_id());
}

TEST(MessageQueue, DestroyingAWindowReleasesItsSendersAndSparesOtherWindows)
{
    CMessageWindow other;
    auto window = std::make_unique<CMessageWindow>();
    const CWindowHandle handle = window->Handle();
    bool spared = false;
    auto sent = std::async(std::launch::async, [&] { return handle.Send([] { FAIL(); }); });
    other.Post([&] { spared = true; });

    // Nobody pumps here, so the Send is still pending when its window goes; it must then return
    // false.
    EXPECT_EQ(sent.wait_for(20ms), std::future_status::timeout);
    window.reset();
    EXPECT_FALSE(sent.get());
    EXPECT_FALSE(handle.Post([] { FAIL(); }));
    PumpMessages();
    EXPECT_TRUE(spared);
}

TEST(MessageQueue, AHandlerMayStopAndJoinItsOwnSender)
{
    CMessageWindow window;
    bool joined = false;
    std::jthread worker;
    worker = std::jthread([&](const std::stop_token& stop) {
        // The handler joins the very thread that waits in this Send: assigning an empty jthread
        // requests the stop, which must end the wait with false.
        EXPECT_FALSE(window.Send([&] { worker = {}, joined = true; }, stop));
    });
    EXPECT_TRUE(PumpUntil([&] { return joined; }, 30s));
}

TEST(PeriodicTimer, TicksNoSoonerThanItsPeriodAndStopsInMidWait)
{
    CMessageWindow window;
    std::atomic<int> ticks = 0;
    CPeriodicTimer timer;
    timer.Start(1h, [] { FAIL(); });
    const Clock::time_point start = Clock::now();
    timer.Start(5ms, [&] { ++ticks, window.Wake(); });
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 4; }, 30s));
    // Four periods of 5 ms, counted from before Start, take at least 20 ms.
    EXPECT_GE(Clock::now() - start, 20ms);
}

} // namespace
} // namespace zenthra
