#include "setup_tool/factory/web/registration.h"

#include "platform/prompt.h"
#include "setup_tool/resources/strings/factory.h"

#include <algorithm>

namespace zenthra {
namespace {

/// A record that could not be noted as registered stays in the log, to be sent again.
bool SaveLogs(const std::vector<CResetLogRecord>& registered)
{
    const bool appended = AppendRegisteredLog(registered);
    const bool removed = appended && RemoveFromResetLog(registered);
    if (!removed)
        ShowMessage(FormatString(IDS_FACTORY_FILE_NOT_SAVED, appended ? kResetLogName : kRegisteredLogName));
    return removed;
}

/// Tells the user why a record is not registered, and returns false.
bool GiveUp(const CText& reason)
{
    ShowMessage(reason);
    return false;
}

} // namespace

bool RegisterRecords(CFactoryDatabase& database, std::vector<CResetLogRecord>& records,
                     const std::function<void()>& onRegistered)
{
    // Nothing is sent unless the logs can take the outcome.
    if (!SaveLogs({}))
        return false;
    // A line that is no whole record would register what no motor holds; it stays as it is, for a person.
    const auto whole = [](const CResetLogRecord& record) { return record.IsWhole(); };
    for (auto next = std::ranges::find_if(records, whole); next != records.end();
         next = std::ranges::find_if(records, whole)) {
        const CResetLogRecord record = *next;
        const std::optional<CText> fileText = ReadKFileText(record.kFile);
        if (!fileText)
            return GiveUp(record.kFile + ' ' + LoadString(IDS_DOES_NOT_EXIST));
        if (!database.Register(record, *fileText))
            return GiveUp(database.Error());
        records.erase(next);
        const bool saved = SaveLogs({record});
        onRegistered();
        if (!saved)
            return false;
    }
    for (const CResetLogRecord& line : records)
        ShowMessage(FormatString(IDS_LOG_LINE_NOT_RECORD, line.ShownLine()));
    return records.empty();
}

} // namespace zenthra
