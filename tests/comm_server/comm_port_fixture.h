#pragma once

#include "interfaces/comm_port.h"
#include "interfaces/motor_event.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/server.h"
#include "simulator/rig.h"
#include "tests/support/testing.h"

#include <algorithm>
#include <array>

namespace zenthra {

using namespace std::chrono_literals;
using sim::FaultKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The three numbers of an event.
using Event = std::array<std::int32_t, 3>;

struct CEventRecorder : _ICommPortEvents {
    void OnComm(std::int32_t type, std::int32_t motor, std::int32_t id) override
    {
        completions.push_back({type, motor, id});
    }
    void OnExecuteZTL(std::int32_t type, std::int32_t motor, std::int32_t id) override
    {
        polls.push_back({type, motor, id});
    }
    void OnMotorEvent(std::int32_t event, std::int32_t motor, std::int32_t value) override
    {
        motorEvents.push_back({event, motor, value});
        if (onMotorEvent)
            onMotorEvent(motorEvents.back());
    }
    void OnRS232(std::int32_t event) override
    {
        lineEvents.push_back(event);
        if (onLineEvent)
            onLineEvent();
    }

    std::vector<Event> completions;
    std::vector<Event> polls;
    std::vector<Event> motorEvents;
    std::vector<std::int32_t> lineEvents;
    std::function<void(Event)> onMotorEvent;
    std::function<void()> onLineEvent;
};

/// A CommPort, loaded as a client loads it, and simulated motors.
class CCommPortFixture : public testing::Test {
protected:
    struct Reply {
        static constexpr std::int32_t kUntouched = 4242;

        std::int32_t error = kUntouched;
        std::int32_t value = kUntouched;
        std::string echo;
    };

    void SetUp() override { CreatePort(); }

    void CreatePort()
    {
        ThrowIfFailed(CreateInstance(CLSID_CommPort, m_port));
        m_port->Events().Advise(m_heard);
        m_port->put_m_ZTLCheck(0);
    }

    /// Over TCP when the setup has a device server. What the opening itself brings about is forgotten.
    void Open(const sim::RigSetup& setup = {.motors = 2, .baud = 0, .timeScale = 20})
    {
        m_rig.emplace(setup);
        ThrowIfFailed(
            m_port->OpenCommPort(setup.deviceServer ? m_rig->TcpSetting() : m_rig->SerialSetting()));
        ASSERT_TRUE(Sent("K37.1"));
        m_rig->ClearLines();
        PumpMessages();
        m_heard = {};
    }

    Reply Block(std::string_view line, std::string_view wait = "*")
    {
        Reply reply;
        ThrowIfFailed(m_port->SendZTLBlock(line, wait, reply.error, reply.value, reply.echo));
        return reply;
    }

    template <class Value>
    Value Get(Result (ICommPort::*getter)(Value&))
    {
        Value value{};
        ThrowIfFailed((*m_port.*getter)(value));
        return value;
    }

    template <class Value>
    Value Get(Result (ICommPort::*getter)(std::int32_t, Value&), std::int32_t index)
    {
        Value value{};
        ThrowIfFailed((*m_port.*getter)(index, value));
        return value;
    }

    std::int32_t Slot(std::int32_t index) { return Get(&ICommPort::get_m_Result, index); }
    static std::string Log() { return ReadFile(DataPath("log.dat")).value_or(""); }

    // Each of these waits until it is so.

    [[nodiscard]] static bool Comes(const std::vector<Event>& events, Event event)
    {
        return Eventually([&] { return std::ranges::count(events, event) > 0; });
    }
    [[nodiscard]] bool Completes(Event event) { return Comes(m_heard.completions, event); }
    [[nodiscard]] bool Reports(Event event) { return Comes(m_heard.motorEvents, event); }
    [[nodiscard]] bool Signals(std::int32_t lineEvent)
    {
        return Eventually([&] { return std::ranges::count(m_heard.lineEvents, lineEvent) > 0; });
    }
    [[nodiscard]] bool Sent(const std::string& line, std::ptrdiff_t times = 1)
    {
        return Eventually([&] { return std::ranges::count(m_rig->Lines(), line) >= times; });
    }
    [[nodiscard]] bool Reads(const std::string& text)
    {
        return Eventually([&] {
            m_read += Get(&ICommPort::ReadCommPort);
            return m_read.find(text) != std::string::npos;
        });
    }

    /// The lines that the motors have had, once all that was queued has reached them.
    std::vector<std::string> LinesSent()
    {
        m_port->SendZTL("/", "", kScratchSlot, 0);
        EXPECT_TRUE(Sent("/"));
        EXPECT_TRUE(Eventually([&] { return Get(&ICommPort::get_m_QueForeCount) == 0; }));
        std::vector<std::string> lines = m_rig->Lines();
        std::erase(lines, "/");
        m_rig->ClearLines();
        return lines;
    }

    CScriptedPrompter m_user;
    CEventRecorder m_heard;
    std::string m_read;
    std::optional<sim::CRig> m_rig;
    std::shared_ptr<ICommPort> m_port;
};

inline testing::AssertionResult FailsWith(const Result& result, ResultCode code, std::string_view text)
{
    if (result.code == code && result.description == text)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << FormatText("0x%08X %s", result.code, result.description).Str();
}

} // namespace zenthra
