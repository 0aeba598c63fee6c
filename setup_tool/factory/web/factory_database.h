#pragma once

#include "setup_tool/factory/records/k_file.h"
#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/web/web_replies.h"

#include <stop_token>

namespace zenthra {

struct HttpReply;

struct SerialRange {
    std::int32_t start = 1;
    std::int32_t count = 0;
};

enum class UploadOutcome { Stored, NameTaken, Unconfirmed, Failed };

/// The factory's requests to the web database. Each waits for its answer; an HTTP error status is a failure,
/// and a status of success alone proves nothing, since any proxy or broken server may send it.
class CFactoryDatabase {
public:
    /// The base ends in "/": the page follows it directly. Once `stop` is requested, the request under way
    /// and all that follow fail at once.
    explicit CFactoryDatabase(CText baseUrl, std::stop_token stop = {})
        : m_baseUrl(std::move(baseUrl)), m_stop(std::move(stop))
    {
    }

    /// Why the last request failed.
    const CText& Error() const { return m_error; }

    /// Takes the next `count` serial counters of a hardware type. `today` is a production date.
    std::optional<SerialRange> ReserveRange(const CText& hardwareType, std::int32_t count,
                                            const CText& today);

    std::optional<std::vector<ListedFile>> FilesOfSerial(const CText& serialNumber);
    std::optional<std::vector<ListedFile>> FilesOfAllHardware();

    /// `fileText` is the K file that the record names. The page says nothing that is read: a request that has
    /// completed registers the record. After a failure the database may hold the record all the same.
    bool Register(const CResetLogRecord& record, const CText& fileText);

    /// Stores a file under a name, without extension, that the server does not hold yet.
    UploadOutcome Upload(const CText& name, const KFile& file);

private:
    std::optional<std::int32_t> NextAvailableNumber(const CText& hardwareType);
    std::optional<std::vector<ListedFile>>
    FetchFiles(const CText& query, std::optional<std::vector<ListedFile>> (*read)(const CText&));
    std::optional<CText> FetchText(const CText& query);
    std::optional<CText> PageOf(HttpReply reply);

    CText m_baseUrl;
    std::stop_token m_stop;
    CText m_error;
};

} // namespace zenthra
