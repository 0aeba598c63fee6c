#pragma once

// The reset log: one line for each motor that was reset, until the web database has registered it. It holds
// passwords, so only its owner can read it.

#include "common/text/text.h"

#include <optional>
#include <vector>

namespace zenthra {

inline constexpr const char* kResetLogName = "Log/ZTLLog.log";
inline constexpr const char* kRegisteredLogName = "Log/ZTLLog.bak";

struct CResetLogRecord {
    CText productId;
    CText interfaceIndex;
    CText serialNumber;
    CText date;
    /// With its extension.
    CText kFile;
    CText motorPassword;
    CText agentPassword;
    CText userId;
    CText state;
    /// The line of the log that the record was read from, as it stands; empty for one that is new.
    CText line;

    /// False when a comma or a line break in a field would shift the others.
    bool FitsOnOneLine() const;
    /// Whether its line held nine fields and a state, so that it can be registered.
    bool IsWhole() const;
    /// Its line as it may be shown: without the passwords, also of records that the line runs together.
    CText ShownLine() const;

    /// By the fields.
    bool operator==(const CResetLogRecord& other) const;
};

/// The fields in the order of a line.
inline constexpr CText CResetLogRecord::*kResetLogFields[] = {
    &CResetLogRecord::productId,     &CResetLogRecord::interfaceIndex, &CResetLogRecord::serialNumber,
    &CResetLogRecord::date,          &CResetLogRecord::kFile,          &CResetLogRecord::motorPassword,
    &CResetLogRecord::agentPassword, &CResetLogRecord::userId,         &CResetLogRecord::state};

// Two instances may share the logs, so each change takes the log's lock and changes only its own lines.

/// On a line of its own, whatever the log's last line was.
[[nodiscard]] bool AppendResetLog(const CResetLogRecord& record);

/// The records, the last first; a line that is no whole record is one too. None without a log; nothing when
/// there is one that cannot be read.
std::optional<std::vector<CResetLogRecord>> ReadResetLog();

/// Adds to the records that have been registered; the file is created even when there is nothing to add.
[[nodiscard]] bool AppendRegisteredLog(const std::vector<CResetLogRecord>& records);

/// Takes registered records, by their lines, out of the log, and leaves every other line as it stands. The
/// log is replaced even when there is nothing to take out.
[[nodiscard]] bool RemoveFromResetLog(const std::vector<CResetLogRecord>& registered);

} // namespace zenthra
