#pragma once

#include "simulator/web/http_server.h"
#include "simulator/web/web_pages.h"

#include <filesystem>
#include <mutex>

namespace zenthra::sim {

/// A way in which the database fails.
struct WebFault {
    enum class Kind {
        HangUp,      ///< Closes the connection without a word.
        Hang,        ///< Never answers.
        ErrorStatus, ///< Status 500 and an error page.
        GarbagePage, ///< Status 200 and a page that means nothing.
        NotHttp,     ///< Bytes that are no HTTP reply.
        CutShort,    ///< Closes the connection in the middle of the page.
    };

    Kind kind = Kind::HangUp;
    /// Empty for every page.
    std::string page;
    /// How many requests for the page are still served.
    int after = 0;
    /// The request takes effect, and only its answer suffers.
    bool carriedOut = false;
};

/// The maker's web database on loopback, for as long as it lives. Any thread may use it.
class CWebDatabase {
public:
    /// Port 0 takes a free one.
    explicit CWebDatabase(std::uint16_t port = 0);

    /// The base address of the factory's pages and of the relay's, with its final "/".
    std::string Url() const;

    WebTables Tables() const;
    void ChangeTables(const std::function<void(WebTables&)>& change);
    /// Stores every K file of a folder.
    void LoadFiles(const std::filesystem::path& folder);

    /// All that has been asked, in order.
    std::vector<WebRequest> Requests() const;

    /// The fault lasts until it is replaced or cleared.
    void SetFault(const WebFault& fault);
    void ClearFault();

private:
    std::optional<std::string> Serve(const WebRequest& request);

    mutable std::mutex m_mutex;
    WebTables m_tables;
    std::vector<WebRequest> m_requests;
    std::optional<WebFault> m_fault;
    /// Last, so that its thread ends first.
    CHttpServer m_server;
};

} // namespace zenthra::sim
