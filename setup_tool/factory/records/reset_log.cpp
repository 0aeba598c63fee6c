#include "setup_tool/factory/records/reset_log.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "setup_tool/factory/records/lines.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr const char* kNotSent = "NotSent";
constexpr const char* kSent = "Sent";

/// `gap` follows the date and the file name: the reset writes a blank there, the registration nothing.
CText RecordLine(const CResetLogRecord& record, const char* state, const char* gap = "")
{
    return FormatText("%s,%s,%s,%s,%s%s,%s%s,%s,%s,%s\r\n", record.productId, record.interfaceIndex,
                      record.serialNumber, record.date, gap, record.kFile, gap, record.motorPassword,
                      record.agentPassword, record.userId, state);
}

CResetLogRecord ParseRecord(CText line)
{
    CResetLogRecord record{.line = line};
    for (CText CResetLogRecord::*field : kResetLogFields) {
        record.*field = line.NextField();
        (record.*field).Trim();
    }
    return record;
}

/// Of a log that may have been cut in the middle of a line: the bytes are put after a line end.
bool AppendLines(const std::filesystem::path& path, const CText& lines)
{
    const CFileLock lock(path);
    const std::optional<std::string> text = ReadFile(path);
    const bool startsLine = !text || EndsLine(*text);
    return lock && AppendToFile(path, startsLine ? lines : "\r\n" + lines, FileAccess::OwnerOnly);
}

CText WithoutBlanksAround(CText line)
{
    line.Trim();
    return line;
}

} // namespace

bool CResetLogRecord::FitsOnOneLine() const
{
    return std::ranges::all_of(kResetLogFields, [this](CText CResetLogRecord::*field) {
        return (this->*field).Str().find_first_of(",\r\n") == std::string::npos;
    });
}

bool CResetLogRecord::IsWhole() const
{
    CText rest = line;
    for ([[maybe_unused]] auto field : kResetLogFields)
        rest.NextField();
    rest.Trim();
    // What follows the ninth field is the start of another record that lost its line end.
    return rest.IsEmpty() && (state == kNotSent || state == kSent);
}

CText CResetLogRecord::ShownLine() const
{
    // A record that lost its line end runs into the next one's first field, so each record after the first
    // takes eight fields more.
    constexpr std::size_t kFieldsPerRecord = std::size(kResetLogFields) - 1;
    constexpr std::size_t kMotorPasswordField = 5;
    constexpr std::size_t kAgentPasswordField = 6;
    CText shown;
    std::size_t index = 0;
    for (std::size_t start = 0; start <= line.Str().size(); ++index) {
        const std::size_t end = std::min(line.Str().find(',', start), line.Str().size());
        std::string_view field = line.Str();
        field = field.substr(start, end - start);
        const std::size_t place = index % kFieldsPerRecord;
        const std::size_t value = field.find_first_not_of(' ');
        const bool secret = place == kMotorPasswordField || place == kAgentPasswordField;
        shown += index == 0 ? "" : ",";
        shown +=
            secret && value != std::string_view::npos ? CText(field.substr(0, value)) + "****" : CText(field);
        start = end + 1;
    }
    return shown;
}

bool CResetLogRecord::operator==(const CResetLogRecord& other) const
{
    return std::ranges::all_of(kResetLogFields,
                               [&](CText CResetLogRecord::*field) { return this->*field == other.*field; });
}

bool AppendResetLog(const CResetLogRecord& record)
{
    return AppendLines(DataPath(kResetLogName), RecordLine(record, kNotSent, " "));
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

bool AppendRegisteredLog(const std::vector<CResetLogRecord>& records)
{
    CText sent;
    for (const CResetLogRecord& record : records)
        sent += RecordLine(record, kSent);
    return AppendLines(DataPath(kRegisteredLogName), sent);
}

bool RemoveFromResetLog(const std::vector<CResetLogRecord>& registered)
{
    const std::filesystem::path path = DataPath(kResetLogName);
    // Read again: another instance may have logged a reset since the records were read.
    const CFileLock lock(path);
    const std::optional<std::string> text = ReadTextFile(path);
    std::vector<CText> lines = LinesWithEnds(text.value_or(""));
    for (const CResetLogRecord& record : registered) {
        const auto found = std::ranges::find(lines, record.line, WithoutBlanksAround);
        if (found != lines.end())
            lines.erase(found);
    }
    CText kept;
    for (CText& line : lines)
        kept += EndsLine(kept) ? line : "\r\n" + line;
    return lock && (text || !std::filesystem::exists(path)) && ReplaceFile(path, kept, FileAccess::OwnerOnly);
}

} // namespace zenthra
