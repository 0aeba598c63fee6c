#include "simulator/motor/program_recorder.h"

#include <algorithm>

namespace zenthra::sim {

CProgramRecorder::CProgramRecorder(const Firmware& firmware, MotorMemory& memory)
    : m_firmware(firmware), m_memory(memory)
{
}

void CProgramRecorder::Begin(const Command& header, bool refused)
{
    m_recording = header.index.has_value();
    m_number = header.index.value_or(0);
    m_programs = nullptr;
    if (refused || m_number < 1 || m_number > m_firmware.sizes.Of(header.name.front()))
        return;
    m_programs = header.name == "B" ? &m_memory.banks : &m_memory.ladders;
    m_programs->erase(m_number);
}

bool CProgramRecorder::Take(const Command& command, bool startsLine, bool refused)
{
    m_recording = m_recording && !EndsProgram(command);
    if (m_recording && m_programs && !refused) {
        std::string& lines = (*m_programs)[m_number];
        if (!startsLine && lines.ends_with(kLineEnd))
            lines.replace(lines.size() - 2, 2, ",");
        lines += command.text + kLineEnd;
    }
    return m_recording;
}

bool CProgramRecorder::EndsProgram(const Command& command) const
{
    constexpr std::string_view kWords[] = {"END", "AA", "W", "K", ""};
    constexpr std::string_view kSigns = "?%!$[]()^";
    const bool header = (command.name == "B" || command.name == "L") && command.index;
    // Only the third generation can calculate, so elsewhere an assignment is never a step.
    return header || std::ranges::count(kWords, command.name) > 0 ||
           kSigns.find(command.name.front()) != std::string_view::npos ||
           (command.assigns && !m_firmware.thirdGeneration);
}

} // namespace zenthra::sim
