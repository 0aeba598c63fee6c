#pragma once

#include "simulator/line/endpoints.h"
#include "simulator/line/fault_list.h"
#include "simulator/line/wire.h"
#include "simulator/motor/motor_chain.h"

#include <future>

namespace zenthra::sim {

/// What a CRig is the handle of: it joins motors, wire and endpoints, and lets time pass for them. It has no
/// lock, since all of it runs on the event loop's thread; other threads get there through Call().
class CRig::CWorld {
public:
    explicit CWorld(const RigSetup& rigSetup);
    ~CWorld();

    /// Runs a task on the loop's thread and gives its result, or its exception.
    template <class Task>
    auto Call(Task task)
    {
        const auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
        auto result = packaged->get_future();
        m_loop.Post([this, packaged] { Happen(*packaged); });
        return result.get();
    }

    CSerialEndpoint& Serial();
    CDeviceServer& DeviceServer();
    bool HasClient() const;
    void PowerOff();

    RigSetup setup;
    CMotorChain chain;
    CWire wire;
    CFaultList faults;
    std::vector<ReceivedLine> lines;

private:
    using Clock = std::chrono::steady_clock;

    struct Outlet {
        CEndpoint* endpoint;
        std::string unsent;
    };

    /// Brings the world up to the present, lets something happen in it, and sends what came of that.
    template <class Event>
    void Happen(Event&& event)
    {
        CatchUp();
        event();
        Report(chain.TakeOutput());
        Deliver();
        KeepTicking();
    }

    void Receive(std::string_view bytes);
    void HearLine(const std::string& line);
    void HearFaultyLine(const std::string& line, const Fault& fault);
    void CatchUp();
    void Tick();
    void Report(std::string text);
    void Deliver();
    bool IsBlocked() const;
    void KeepTicking();

    CEventLoop m_loop;
    std::unique_ptr<CSerialEndpoint> m_serial;
    std::unique_ptr<CDeviceServer> m_deviceServer;
    std::vector<Outlet> m_outlets;
    std::string m_partialLine;
    bool m_ticking = false;
    Clock::time_point m_now;
    double m_stepsOwed = 0;
};

} // namespace zenthra::sim
