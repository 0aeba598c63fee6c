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

bool RegisterRecord(CFactoryDatabase& database, const CResetLogRecord& record)
{
    const std::optional<CText> fileText = ReadKFileText(record.kFile);
    if (!fileText) {
        ShowMessage(record.kFile + ' ' + LoadString(IDS_DOES_NOT_EXIST));
        return false;
    }
    const bool registered = database.Register(record, *fileText);
    if (!registered)
        ShowMessage(database.Error());
    return registered;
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
        if (!RegisterRecord(database, record))
            return false;
        records.erase(records.begin());
        const bool saved = SaveLogs(records, {record});
        onRegistered();
        if (!saved)
            return false;
    }
    return true;
}

} // namespace zenthra
