#pragma once

#include "setup_tool/parameters/motor/table_layout.h"

#include <map>
#include <set>
#include <vector>

namespace zenthra {

/// Firmware 3.x has ladder logic, more tables and more inputs, and lists its programs differently.
enum class Generation { Earlier, Third };

inline Generation GenerationOf(const CText& firmwareVersion)
{
    return firmwareVersion.Contains("3.") ? Generation::Third : Generation::Earlier;
}

inline bool HasTable(Generation generation, TableId table)
{
    return generation == Generation::Third || table < TableId::M;
}

enum class ProgramKind { Bank, Ladder };

/// The line that opens a program: "B3", or in the third generation "B3.1" and "L2.1".
CText ProgramHeader(ProgramKind kind, int number, int motor, Generation generation);

/// The programs of one kind, each with its header, but without the line that ends its listing.
struct Programs {
    std::vector<CText> texts;
    /// One change has all of them written.
    bool changed = false;
};

/// What has been read from one motor, and what the user has changed in it since.
struct CMotorData {
    /// 0 for what has not been read.
    std::int32_t Value(ValueId id) const;
    /// Marks the value as changed, and returns true, unless it is the one held.
    bool Change(ValueId id, std::int32_t value);
    /// Programs count from 0 here.
    void ChangeProgram(ProgramKind kind, int index, const CText& text);

    bool HasChanges() const { return !m_changed.empty() || m_banks.changed || m_ladders.changed; }
    void ForgetChanges();

    Programs& ProgramsOf(ProgramKind kind) { return kind == ProgramKind::Bank ? m_banks : m_ladders; }

    int m_nMotor = 0;
    Generation m_generation = Generation::Earlier;
    CTableLayout m_layout;

    std::map<ValueId, std::int32_t> m_values;
    std::set<ValueId> m_changed;
    Programs m_banks;
    Programs m_ladders;
    /// What follows the "=" of each variable, which need not be a number.
    std::vector<CText> m_variables;
};

} // namespace zenthra
