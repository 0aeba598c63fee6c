#pragma once

#include "setup_tool/parameters/motor/motor_data.h"

#include <optional>

namespace zenthra {

class CCommLink;

/// Reads one motor, once. It gives up at the first reply that is needed and is missing, since whatever stood
/// in for it could be written back. GUI thread; the exchanges pump.
class CMotorReader {
public:
    CMotorReader(CCommLink& link, int motor, const CTableLayout& layout, Generation generation);

    /// In as few exchanges as the firmware allows.
    std::optional<CMotorData> ReadForBrowser();
    /// Table by table. A copy writes every value, so each table must be as long as the motor said it was.
    /// From a motor that has not said, it takes all that comes.
    std::optional<CMotorData> ReadForCopy();

    /// For the user, after a failure.
    CText Complaint() const;

private:
    CText Addressed(const CText& command);
    std::optional<CMotorData> ResultIf(bool complete);

    bool ReadTables(std::initializer_list<TableId> tables);
    bool ReadTable(TableId table);
    bool ReadAllMotionTables();
    bool TakeValues(TableId table, const CText& dump);
    int ValuesNeeded(TableId table) const;
    int ValuesAwaited(TableId table) const;
    bool TakesAllThatComes() const { return m_bForCopy && !m_data.m_layout.m_bReported; }

    bool ReadPrograms(ProgramKind kind, int count);
    bool ReadAllPrograms();
    bool EndsAfterLastProgram(CText listing) const;

    CCommLink& m_link;
    CMotorData m_data;
    bool m_bForCopy = false;
    CText m_strLastCommand;
};

} // namespace zenthra
