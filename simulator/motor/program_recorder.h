#pragma once

#include "simulator/motor/command.h"
#include "simulator/motor/firmware.h"

namespace zenthra::sim {

/// Takes down the bank or ladder program that follows a header such as "B3".
class CProgramRecorder {
public:
    CProgramRecorder(const Firmware& firmware, MotorMemory& memory);

    /// A refused program is read to its end like any other, and changes nothing.
    void Begin(const Command& header, bool refused);

    /// Whether the command was a step of the program. One that cannot be ends the program.
    bool Take(const Command& command, bool startsLine, bool refused);

    void End() { m_recording = false; }

private:
    bool EndsProgram(const Command& command) const;

    const Firmware& m_firmware;
    MotorMemory& m_memory;
    std::map<int, std::string>* m_programs = nullptr; ///< None while the steps are thrown away.
    int m_number = 0;
    bool m_recording = false;
};

} // namespace zenthra::sim
