#include "setup_tool/factory/web/registration.h"

#include "platform/prompt.h"
#include "setup_tool/resources/strings/factory.h"

#include <algorithm>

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

/// It must be settled before another record of its motor changes the count.
void PutAttemptedFirst(std::vector<CResetLogRecord>& records)
{
    const std::optional<RegistrationAttempt> attempt = ReadNotedAttempt();
    const auto attempted = std::ranges::find_if(
        records, [&](const CResetLogRecord& record) { return attempt && attempt->IsOf(record); });
    if (attempted == records.end())
        ForgetAttempt();
    else
        std::rotate(records.begin(), attempted, attempted + 1);
}

bool RegisterRecord(CFactoryDatabase& database, const CResetLogRecord& record)
{
    const std::optional<CText> fileText = ReadKFileText(record.kFile);
    if (!fileText)
        return GiveUp(record.kFile + ' ' + LoadString(IDS_DOES_NOT_EXIST));

    // A motor may be reset many times, so only a count that has grown shows that an attempt arrived.
    const std::optional<int> known = database.CountRegistrations(record, *fileText);
    if (!known)
        return GiveUp(database.Error());
    if (const auto attempt = ReadNotedAttempt(); attempt && attempt->IsOf(record) && *known > attempt->known)
        return true;

    if (!NoteAttempt({.record = record, .known = *known}))
        return GiveUp(FormatString(IDS_FACTORY_FILE_NOT_SAVED, kAttemptNoteName));
    return database.Register(record, *fileText, *known) || GiveUp(database.Error());
}

} // namespace

bool RegisterRecords(CFactoryDatabase& database, std::vector<CResetLogRecord>& records,
                     const std::function<void()>& onRegistered)
{
    PutAttemptedFirst(records);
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
        ForgetAttempt();
    }
    return true;
}

} // namespace zenthra
