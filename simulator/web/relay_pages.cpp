/*
 * Lets the parties of a session pass data to each other through two tables that work alike. A
 * party adds a record; the others see its id on the waiting page, fetch the data by that id and
 * acknowledge it, which takes it off the waiting page. ServeRelayPage handles the one page common
 * to both tables, then tries each table in turn. The caller must keep other threads off the
 * tables.
 */
#include "simulator/web/web_pages.h"

#include <algorithm>
#include <cstdlib>

namespace zenthra::sim {
namespace {

/// The two tables have the same four pages, and differ in how they list what waits.
struct RelayTable {
    const char* name;
    std::vector<RelayRecord> WebTables::*records;
    const char* afterCount;
    const char* afterId;
};

// The names become part of the page names: "sent" gives Add_sent.lasso, sent_zero.lasso,
// search_sent.lasso and edit_sent.lasso.
constexpr RelayTable kRelayTables[] = {
    {"sent", &WebTables::sent, "\n", "\n<p>\n"},
    {"received", &WebTables::received, "<br>", "<br>"},
};

int NumberIn(const WebRequest& request, const char* key)
{
    return std::atoi(request.Value(key).c_str());
}

/// A party is told of the records that the others of its session have posted.
std::string WaitingPage(const RelayTable& table, const std::vector<RelayRecord>& records,
                        const WebRequest& request)
{
    const int session = NumberIn(request, "sessionID");
    const std::string user = request.Value("username");
    std::string ids;
    int count = 0;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const RelayRecord& record = records[index];
        // Say A posted records 1 and 3 in session 7, B posted 2, and 3 is acknowledged: B is then
        // told of one record, with the id 1.
        if (!record.acknowledged && record.session == session && record.user != user) {
            ids += std::to_string(index + 1) + table.afterId;
            ++count;
        }
    }
    return "Records found: " + std::to_string(count) + table.afterCount + ids;
}

std::optional<std::string> ServeTablePage(const RelayTable& table, std::vector<RelayRecord>& records,
                                          const WebRequest& request)
{
    const std::string name = table.name;
    if (request.page == "Add_" + name + ".lasso") {
        records.push_back({.session = NumberIn(request, "sessionID"),
                           .user = request.Value("username"),
                           .data = request.Value("data")});
        return "No error\n";
    }
    if (request.page == name + "_zero.lasso")
        return WaitingPage(table, records, request);

    const int id = NumberIn(request, "recordID");
    // Id 1 is records[0]. A missing recordID reads as 0 and finds no record. An id stays right
    // only while records are appended and never removed or reordered.
    RelayRecord* record = id >= 1 && id <= std::ssize(records) ? &records[id - 1] : nullptr;
    if (request.page == "search_" + name + ".lasso")
        return record ? record->data : std::string();
    if (request.page != "edit_" + name + ".lasso")
        return std::nullopt;
    if (record)
        record->acknowledged = true;
    return "No error\n";
}

int HighestSession(const WebTables& tables)
{
    // Acknowledged records count too, so a session still shows after its data has been read. Empty
    // tables give 0.
    int highest = 0;
    for (const RelayTable& table : kRelayTables) {
        for (const RelayRecord& record : tables.*table.records)
            highest = std::max(highest, record.session);
    }
    return highest;
}

} // namespace

std::optional<std::string> ServeRelayPage(WebTables& tables, const WebRequest& request)
{
    if (request.page == "maxvalue.lasso")
        return "The highest session is " + std::to_string(HighestSession(tables)) + '\n';
    for (const RelayTable& table : kRelayTables) {
        if (std::optional<std::string> page = ServeTablePage(table, tables.*table.records, request))
            return page;
    }
    return std::nullopt;
}

} // namespace zenthra::sim
