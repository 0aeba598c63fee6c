#pragma once

// The two ways to the motors. All of this belongs to the thread that runs the event loop.

#include "simulator/rig.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zenthra::sim {

class CEndpoint {
public:
    virtual ~CEndpoint() = default;

    virtual int Port() const = 0;
    virtual bool HasClient() = 0;

    /// Sends as much as the client takes now, and gives that count. What nobody listens to is lost.
    virtual std::size_t Send(std::string_view bytes) = 0;

    /// Pulls the plug, or hangs up.
    virtual void Disconnect() = 0;
};

/// A pseudo-terminal that is published as a COM port.
class CSerialEndpoint : public CEndpoint {
public:
    virtual void PlugIn() = 0;
};

/// A device server: the line on TCP, with discovery and three pins.
class CDeviceServer : public CEndpoint {
public:
    virtual void AnnounceRestart(const std::string& address, int port) = 0;
    virtual Gpio Pins() const = 0;
};

/// Makes the endpoints and runs them, with one timer, on a thread. It must outlive them, and be stopped
/// before they go.
class CEventLoop {
public:
    using Receiver = std::function<void(std::string_view)>;

    CEventLoop();
    ~CEventLoop();

    std::unique_ptr<CSerialEndpoint> MakeSerialPort(int firstNumber, Receiver receiver);
    std::unique_ptr<CDeviceServer> MakeDeviceServer(const DeviceServerSetup& setup, Receiver receiver);

    void Start();
    void Stop();

    /// For any thread.
    void Post(std::function<void()> task);

    /// One call at a time may be waiting.
    void CallAt(std::chrono::steady_clock::time_point time, std::function<void()> task);

private:
    struct Context;

    std::unique_ptr<Context> m_context;
};

} // namespace zenthra::sim
