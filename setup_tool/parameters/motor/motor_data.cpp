#include "setup_tool/parameters/motor/motor_data.h"

namespace zenthra {

CText ProgramHeader(ProgramKind kind, int number, int motor, Generation generation)
{
    const CText name = FormatText("%c%d", kind == ProgramKind::Bank ? 'B' : 'L', number);
    return generation == Generation::Third ? FormatText("%s.%d", name, motor) : name;
}

std::int32_t CMotorData::Value(ValueId id) const
{
    const auto found = m_values.find(id);
    return found == m_values.end() ? 0 : found->second;
}

bool CMotorData::Change(ValueId id, std::int32_t value)
{
    if (value == Value(id))
        return false;
    m_values[id] = value;
    m_changed.insert(id);
    return true;
}

void CMotorData::ChangeProgram(ProgramKind kind, int index, const CText& text)
{
    Programs& programs = ProgramsOf(kind);
    programs.texts.at(index) = text;
    programs.changed = true;
}

void CMotorData::ForgetChanges()
{
    m_changed.clear();
    m_banks.changed = false;
    m_ladders.changed = false;
}

} // namespace zenthra
