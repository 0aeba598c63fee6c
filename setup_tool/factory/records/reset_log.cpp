#include "setup_tool/factory/records/reset_log.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "setup_tool/factory/records/lines.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr const char* kNotSent = "NotSent";

/// `gap` follows the date and the file name: the reset writes a blank there, the registration nothing.
CText RecordLine(const CResetLogRecord& record, const char* state, const char* gap = "")
{
    return FormatText("%s,%s,%s,%s,%s%s,%s%s,%s,%s,%s\r\n", record.productId, record.interfaceIndex,
                      record.serialNumber, record.date, gap, record.kFile, gap, record.motorPassword,
                      record.agentPassword, record.userId, state);
}

CText RecordLines(const std::vector<CResetLogRecord>& records, const char* state)
{
    CText lines;
    for (const CResetLogRecord& record : records)
        lines += RecordLine(record, state);
    return lines;
}

CResetLogRecord ParseRecord(CText line)
{
    CResetLogRecord record;
    for (CText CResetLogRecord::*field : kResetLogFields) {
        record.*field = line.NextField();
        (record.*field).Trim();
    }
    return record;
}

} // namespace

bool CResetLogRecord::FitsOnOneLine() const
{
    return std::ranges::all_of(kResetLogFields, [this](CText CResetLogRecord::*field) {
        return (this->*field).Str().find_first_of(",\r\n") == std::string::npos;
    });
}

bool AppendResetLog(const CResetLogRecord& record)
{
    return AppendToFile(DataPath(kResetLogName), RecordLine(record, kNotSent, " "), FileAccess::OwnerOnly);
}

std::optional<std::vector<CResetLogRecord>> ReadResetLog()
{
    const std::filesystem::path path = DataPath(kResetLogName);
    std::vector<CResetLogRecord> records;
    if (std::error_code error; !std::filesystem::exists(path, error) && !error)
        return records;

    const std::optional<std::string> text = ReadTextFile(path);
    if (!text)
        return std::nullopt;
    for (CText& line : NonBlankLines(*text))
        records.push_back(ParseRecord(std::move(line)));
    std::ranges::reverse(records);
    return records;
}

bool RewriteResetLog(const std::vector<CResetLogRecord>& records)
{
    return ReplaceFile(DataPath(kResetLogName), RecordLines(records, kNotSent), FileAccess::OwnerOnly);
}

bool AppendRegisteredLog(const std::vector<CResetLogRecord>& records)
{
    return AppendToFile(DataPath(kRegisteredLogName), RecordLines(records, "Sent"), FileAccess::OwnerOnly);
}

} // namespace zenthra
