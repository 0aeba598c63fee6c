/*
 * Plays a web database over HTTP: the server's thread calls Serve, which logs the request and then
 * carries it out on the tables or answers with the fault that is set. CarryOut wraps the page body
 * as an HTTP reply. One mutex guards the tables, the log and the fault, since other threads reach
 * them through the public methods.
 */
#include "simulator/web/web_database.h"

#include "platform/files.h"
#include "platform/folders.h"

namespace zenthra::sim {
namespace {

std::optional<std::string> FaultyReply(WebFault::Kind kind)
{
    const std::string garbage = HttpResponse(200, "<html>\x01\xFE Lorem = ipsum, dolor</html>");
    switch (kind) {
    case WebFault::Kind::HangUp: return "";
    // Leaves the switch for nullopt, on which the server sends nothing and waits, whereas the
    // empty string of HangUp makes it close at once.
    case WebFault::Kind::Hang: break;
    case WebFault::Kind::ErrorStatus: return HttpResponse(500, "The database is not available.");
    case WebFault::Kind::GarbagePage: return garbage;
    case WebFault::Kind::NotHttp: return "\x7F\x03 gibberish\r\n\r\n";
    // The header still gives the length of the full page, so the client gets 10 bytes fewer than
    // announced.
    case WebFault::Kind::CutShort: return garbage.substr(0, garbage.size() - 10);
    }
    return std::nullopt;
}

/// With CR LF for line ends: a client that downloads a file drops every LF.
std::string AsUploaded(const std::string& file)
{
    std::string text;
    for (const char letter : file) {
        if (letter == '\n' && !text.ends_with('\r'))
            text += '\r';
        text += letter;
    }
    return text;
}

std::string CarryOut(WebTables& tables, const WebRequest& request)
{
    for (const auto serve : {ServeFactoryPage, ServeRelayPage}) {
        if (const std::optional<std::string> page = serve(tables, request))
            return HttpResponse(200, *page);
    }
    return HttpResponse(404, "There is no such page.");
}

} // namespace

// The server may call Serve as soon as it exists, so the mutex and the tables must be constructed
// before it.
CWebDatabase::CWebDatabase(std::uint16_t port)
    : m_server(port, [this](const WebRequest& request) { return Serve(request); })
{
}

std::string CWebDatabase::Url() const
{
    return "http://127.0.0.1:" + std::to_string(m_server.Port()) + "/db/";
}

WebTables CWebDatabase::Tables() const
{
    const std::lock_guard lock(m_mutex);
    return m_tables;
}

void CWebDatabase::ChangeTables(const std::function<void(WebTables&)>& change)
{
    // The lock is held while change runs, and the mutex is not recursive, so change must not call
    // back into this object.
    const std::lock_guard lock(m_mutex);
    change(m_tables);
}

void CWebDatabase::LoadFiles(const std::filesystem::path& folder)
{
    const std::lock_guard lock(m_mutex);
    for (const std::filesystem::path& path : ListFolder(folder)) {
        if (const auto text = path.extension() == ".ZTK" ? ReadFile(path) : std::nullopt)
            m_tables.files.push_back({.name = path.filename(), .text = AsUploaded(*text)});
    }
}

std::vector<WebRequest> CWebDatabase::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void CWebDatabase::SetFault(const WebFault& fault)
{
    const std::lock_guard lock(m_mutex);
    m_fault = fault;
}

void CWebDatabase::ClearFault()
{
    const std::lock_guard lock(m_mutex);
    m_fault.reset();
}

std::optional<std::string> CWebDatabase::Serve(const WebRequest& request)
{
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    // The count is tested last, so requests for other pages do not use it up. With after at 2, two
    // matching requests are served, and the third and later ones fail.
    if (!m_fault || (!m_fault->page.empty() && m_fault->page != request.page) || m_fault->after-- > 0)
        return CarryOut(m_tables, request);
    if (m_fault->carriedOut)
        CarryOut(m_tables, request);
    return FaultyReply(m_fault->kind);
}

} // namespace zenthra::sim
