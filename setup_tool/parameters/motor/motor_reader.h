#pragma once

#include "setup_tool/parameters/motor/motor_data.h"

#include <optional>

namespace zenthra {

class CCommLink;

/// Reads one motor, once, and gives up at the first reply that is missing or cut short, since whatever stood
/// in for it would be shown, saved or written back as the motor's. GUI thread; the exchanges pump.
///
/// A motor counts as read only when it has given
/// - every value of each of its tables (K, P, S, A, T, the gains, and on the third generation R, V, M and N),
///   as many as its layout holds, and of the K table at least as many as the earliest firmware has;
/// - the single values that its generation has: "P.", "S." and "A.", and on the third generation "M.", "N."
///   and "R." as well;
/// - each of its programs: when they are listed one by one, each up to the line that ends it; when they are
///   listed all together, up to the "END" behind their totals;
/// - on the third generation, the dump of all tables up to its "END".
/// A motor that has not said how large its tables are must have no more K parameters than the earliest
/// firmware, which alone says nothing: any later one has lost its answer to "%100", and with it its sizes.
/// A value counts only when the separator behind it came too, so that a cut one is not taken for a whole one.
class CMotorReader {
public:
    CMotorReader(CCommLink& link, int motor, const CTableLayout& layout, Generation generation);

    /// In as few exchanges as the firmware allows.
    std::optional<CMotorData> ReadForBrowser();
    /// Table by table. A copy writes every value, so each table must be as long as the motor said it was.
    /// From a motor that has not said, which only the earliest firmware does, it takes all that comes, and
    /// its layout then says how much that was. It is not whole when a dump ends in the middle of a line, when
    /// the gains break off before "H7", when a motor of the maker's line, which always has them, gives none,
    /// or when a table is shorter than the earliest firmware has.
    std::optional<CMotorData> ReadForCopy(bool vendorMotor);

    /// For the user, after a failure.
    CText Complaint() const;

private:
    CText Addressed(const CText& command);
    std::optional<CMotorData> ResultIf(bool complete);

    bool ReadTables(std::initializer_list<TableId> tables);
    bool ReadTable(TableId table);
    bool ReadAllMotionTables();
    bool TakeValues(TableId table, const CText& dump);
    /// For a table of unknown length. Its length is then what came.
    bool IsAllThereIs(TableId table, int count);
    int ValuesNeeded(TableId table) const;
    bool TakesAllThatComes() const { return m_bForCopy && !m_data.m_layout.m_bReported; }

    bool ReadPrograms(ProgramKind kind, int count);
    bool ReadAllPrograms();

    CCommLink& m_link;
    CMotorData m_data;
    bool m_bForCopy = false;
    bool m_bVendorMotor = false;
    CText m_strLastCommand;
};

} // namespace zenthra
