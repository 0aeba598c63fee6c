#pragma once

#include "common/text/text.h"

namespace zenthra {

class CMainFrame;

struct ConnectionSettings {
    bool tcp = false;
    /// The COM number, or the TCP port.
    int port = 1;
    int baud = 38400;
    /// Of the device server, as the user typed it.
    CText address;
};

enum class ConnectionOutcome {
    /// The user has been told why.
    PortNotOpened,
    /// The link counts as closed, but the server listens, and the motor's power-on will bring it up.
    NoMotor,
    Connected,
};

/// Opens the port, identifies the motor, reads its echo mode and stops all streaming. It pumps for a second
/// or two.
ConnectionOutcome ConnectToMotors(CMainFrame& frame, const ConnectionSettings& settings);

/// The server's setting for a device server that is given by its IP or its hardware address.
CText DeviceServerSetting(CText address, int port);

} // namespace zenthra
