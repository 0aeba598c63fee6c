#pragma once

#include "setup_tool/factory/records/k_file.h"
#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/web/web_replies.h"

namespace zenthra {

struct SerialRange {
    std::int32_t start = 1;
    std::int32_t count = 0;
};

enum class UploadOutcome { Stored, NameTaken, Unconfirmed, Failed };

/// The factory's requests to the web database. Each waits for its answer; an HTTP error status is a failure.
class CFactoryDatabase {
public:
    /// The base ends in "/": the page follows it directly.
    explicit CFactoryDatabase(CText baseUrl) : m_baseUrl(std::move(baseUrl)) {}

    /// Why the last request failed.
    const CText& Error() const { return m_error; }

    /// Takes the next `count` serial counters of a hardware type. `today` is a production date.
    std::optional<SerialRange> ReserveRange(const CText& hardwareType, std::int32_t count,
                                            const CText& today);

    std::optional<std::vector<ListedFile>> FilesOfSerial(const CText& serialNumber);
    std::optional<std::vector<ListedFile>> FilesOfAllHardware();

    /// `fileText` is the whole K file that the record names.
    bool Register(const CResetLogRecord& record, const CText& fileText);

    /// Stores a file under a name, without extension, that the server does not hold yet.
    UploadOutcome Upload(const CText& name, const KFile& file);

private:
    std::optional<CText> FetchText(const CText& query);

    CText m_baseUrl;
    CText m_error;
};

} // namespace zenthra
