#include "setup_tool/factory/web/registration.h"

#include "platform/prompt.h"
#include "setup_tool/resources/strings/factory.h"

namespace zenthra {
namespace {

bool SaveLogs(const std::vector<CResetLogRecord>& waiting, const std::vector<CResetLogRecord>& registered)
{
    const bool appended = AppendRegisteredLog(registered);
    const bool rewritten = RewriteResetLog(waiting);
    if (!appended || !rewritten)
        ShowMessage(FormatString(IDS_FACTORY_FILE_NOT_SAVED, rewritten ? kRegisteredLogName : kResetLogName));
    return appended && rewritten;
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
    if (!SaveLogs(records, {}))
        return false;
    while (!records.empty()) {
        const CResetLogRecord record = records.front();
        const std::optional<CText> fileText = ReadKFileText(record.kFile);
        if (!fileText)
            return GiveUp(record.kFile + ' ' + LoadString(IDS_DOES_NOT_EXIST));
        if (!database.Register(record, *fileText))
            return GiveUp(database.Error());
        records.erase(records.begin());
        const bool saved = SaveLogs(records, {record});
        onRegistered();
        if (!saved)
            return false;
    }
    return true;
}

} // namespace zenthra
