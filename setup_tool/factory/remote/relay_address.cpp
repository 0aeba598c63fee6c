#include "setup_tool/factory/remote/relay_address.h"

#include "setup_tool/factory/web/web_query.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr int kLongestPost = 255;
/// For a user name so long that it would leave a record no room.
constexpr int kLeastPayload = 32;

CText RelayPage(const char* pattern, RecordTable table)
{
    return FormatText(pattern, table == RecordTable::Sent ? "sent" : "received");
}

CText SessionNumber(const CText& sessionId)
{
    return CText(sessionId.DecimalToInt());
}

} // namespace

std::vector<CText> RelayAddress::PostUrls(const RemoteRecord& record) const
{
    const CText page = base + RelayPage("Add_%s.lasso", record.type.table);
    const CText session = record.type == kMotorTextRecord ? sessionId : " " + SessionNumber(sessionId);
    const CText mark = CText(record.type.digit) + ',';
    const int prefix = (page + "?sessionID=" + session + "&username=" + user + "&data=" + mark).GetLength();

    std::vector<CText> urls;
    for (const CText& piece : CutPayload(record, std::max(kLongestPost - prefix, kLeastPayload)))
        urls.push_back(WebQuery(page, {{"sessionID", session}, {"username", user}, {"data", mark + piece}}));
    return urls;
}

CText RelayAddress::WaitingUrl(RecordTable table) const
{
    const CText session = table == RecordTable::Sent ? SessionNumber(sessionId) : sessionId;
    return base + WebQuery(RelayPage("%s_zero.lasso", table), {{"sessionID", session}, {"username", user}});
}

CText RelayAddress::FetchUrl(RecordTable table, const CText& id) const
{
    return base + WebQuery(RelayPage("search_%s.lasso", table), {{"recordID", id}});
}

CText RelayAddress::AcknowledgeUrl(RecordTable table, const CText& id) const
{
    return base + WebQuery(RelayPage("edit_%s.lasso", table), {{"recordID", id}});
}

} // namespace zenthra
