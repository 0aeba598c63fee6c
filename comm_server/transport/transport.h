#pragma once

#include "comm_server/transport/link_setting.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>

namespace zenthra {

/// Hears from a transport, on the transport's own thread or on one that is writing.
class ITransportListener {
public:
    virtual ~ITransportListener() = default;

    virtual void OnReceived(std::string_view bytes) = 0;
    /// A serial port could not be read, most often because its device has gone.
    virtual void OnReadFailed() = 0;
    /// A set of CommPortEventConstant bits.
    virtual void OnLineEvents(std::int32_t mask) = 0;
    virtual void OnConnectionLost() = 0;
    virtual void OnDeviceServerRestart() = 0;
    /// Restarts of the device server will not be noticed, for the reason given.
    virtual void OnRestartWatchOff(std::uint16_t port, std::string_view reason) = 0;
};

enum class ModemLine { RTS, DTR };

enum class GpioCommand : char {
    ReadPins = 16,
    ReadDirections = 17,
    ReadActiveLevels = 18,
    ReadStates = 19,
    WriteDirections = 25,
    WriteActiveLevels = 26,
    WriteStates = 27,
};

/// An open way to the motors. One thread writes at a time; any may call the rest. What a transport lacks
/// does nothing and reads 0.
class ITransport {
public:
    virtual ~ITransport() = default;

    virtual bool IsSerial() const = 0;

    /// Receives on a thread of its own, until Stop() returns.
    virtual void Start(ITransportListener& listener) = 0;
    virtual void Stop() = 0;

    /// False unless every byte has gone.
    virtual bool Write(std::string_view bytes) = 0;

    virtual void SetLine(ModemLine /*line*/, bool /*on*/) {}
    /// 0x10 CTS, 0x20 DSR, 0x40 ring, 0x80 carrier.
    virtual std::int32_t ModemStatus() const { return 0; }
    virtual bool HasCtsFlowControl() const { return false; }

    /// Counts as a write. Nothing when the device server does not answer.
    virtual std::optional<std::int32_t> GpioExchange(GpioCommand /*command*/, std::int32_t /*value*/,
                                                     const std::stop_token& /*stop*/)
    {
        return 0;
    }
};

/// Null when the port is missing or in use.
std::unique_ptr<ITransport> OpenSerialPort(const CLinkSetting& setting);

/// Null when the device server cannot be reached. It may take some seconds, unless `stop` is requested.
std::unique_ptr<ITransport> ConnectToXPort(const CLinkSetting& setting, const std::stop_token& stop);

} // namespace zenthra
