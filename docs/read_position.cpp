// A whole client of Linkora: opens a link and prints the position of motor 1.
//
//     read_position "COM1 baud=38400 data=8 stop=1 parity=n"

#include "interfaces/comm_port.h"
#include "platform/server.h"

#include <iostream>

int main(int argc, char** argv)
try {
    using namespace zenthra;

    std::shared_ptr<ICommPort> port;
    ThrowIfFailed(CreateInstance(CLSID_CommPort, port));
    ThrowIfFailed(port->OpenCommPort(argc > 1 ? argv[1] : "COM1 baud=38400 data=8 stop=1 parity=n"));

    // An exchange that cannot run leaves its out-arguments alone, so they start as a time-out.
    std::int32_t error = vbTimeout;
    std::int32_t position = kTimedOut;
    std::string echo;
    ThrowIfFailed(port->SendZTLBlock("?96.1", "*", error, position, echo));
    if (error == vbTimeout) {
        std::cerr << "Motor 1 does not answer.\n";
        return 1;
    }
    std::cout << "Motor 1 is at " << position << " pulses.\n";
    return 0;
} catch (const zenthra::CDispatchException& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
