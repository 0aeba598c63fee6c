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

    /// False when a comma or a line break in a field would shift the others.
    bool FitsOnOneLine() const;

    bool operator==(const CResetLogRecord&) const = default;
};

/// The fields in the order of a line.
inline constexpr CText CResetLogRecord::*kResetLogFields[] = {
    &CResetLogRecord::productId,     &CResetLogRecord::interfaceIndex, &CResetLogRecord::serialNumber,
    &CResetLogRecord::date,          &CResetLogRecord::kFile,          &CResetLogRecord::motorPassword,
    &CResetLogRecord::agentPassword, &CResetLogRecord::userId,         &CResetLogRecord::state};

[[nodiscard]] bool AppendResetLog(const CResetLogRecord& record);

/// The records, the last first. None without a log; nothing when there is one that cannot be read.
std::optional<std::vector<CResetLogRecord>> ReadResetLog();

/// Replaces the log atomically.
[[nodiscard]] bool RewriteResetLog(const std::vector<CResetLogRecord>& records);

/// Adds to the records that have been registered; the file is created even when there is nothing to add.
[[nodiscard]] bool AppendRegisteredLog(const std::vector<CResetLogRecord>& records);

} // namespace zenthra
