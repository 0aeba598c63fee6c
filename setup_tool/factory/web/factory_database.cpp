#include "setup_tool/factory/web/factory_database.h"

#include "setup_tool/factory/records/serial_number.h"
#include "setup_tool/factory/web/http.h"
#include "setup_tool/factory/web/web_query.h"
#include "setup_tool/resources/strings/factory.h"

namespace zenthra {
namespace {

constexpr std::string_view kConfirmation = "No error";

} // namespace

std::optional<SerialRange> CFactoryDatabase::ReserveRange(const CText& hardwareType, std::int32_t count,
                                                          const CText& today)
{
    // Without the server's own number, the update below could hand out counters that are in use.
    const std::optional<std::int32_t> start = NextAvailableNumber(hardwareType);
    if (!start || *start < 1)
        return std::nullopt;

    const std::int32_t first = *start > HighestStartingCounter(today) ? 1 : *start;
    // Counters that no serial number can hold are not taken: they would be lost to every site.
    const SerialRange range{.start = first, .count = UsableCount(first, count)};
    // Also when the range starts over, the next one begins behind its last counter, not on it.
    const std::int32_t next = range.start + range.count;
    const std::optional<CText> reply =
        FetchText(WebQuery("UpdateMaxserialNo.lasso", {{"next", CText(next)}, {"h", hardwareType}}));
    if (!reply || (!reply->Contains(kConfirmation) && NextAvailableNumber(hardwareType) != next))
        return std::nullopt;
    return range;
}

std::optional<std::vector<ListedFile>> CFactoryDatabase::FilesOfSerial(const CText& serialNumber)
{
    return FetchFiles(WebQuery("serialquery.lasso", {{"Serial", serialNumber}}), ReadFilesOfSerial);
}

std::optional<std::vector<ListedFile>> CFactoryDatabase::FilesOfAllHardware()
{
    return FetchFiles(WebQuery("ParametersAllHW.lasso", {{"s", ""}}), ReadFilesOfAllHardware);
}

bool CFactoryDatabase::Register(const CResetLogRecord& record, const CText& fileText)
{
    const KFile file = ParseKFile(fileText);
    const CText query = WebQuery("serials.lasso", {{"Serial", record.serialNumber},
                                                   {"H", VersionToken(file.hardwareVersion)},
                                                   {"S", VersionToken(file.softwareVersion)},
                                                   {"UserID", record.userId},
                                                   {"K", fileText},
                                                   {"MP", record.motorPassword},
                                                   {"AP", record.agentPassword},
                                                   {"IT", record.interfaceIndex},
                                                   {"TT", "1"}});
    return PageOf(FetchUrl(m_baseUrl + query, m_stop)).has_value();
}

UploadOutcome CFactoryDatabase::Upload(const CText& name, const KFile& file)
{
    const std::optional<CText> names = FetchText("allfilename.lasso");
    if (!names)
        return UploadOutcome::Failed;
    if (names->Contains(name))
        return UploadOutcome::NameTaken;

    const std::optional<CText> reply =
        FetchText(WebQuery("UploadKParameters.lasso", {{"H", file.hardwareVersion},
                                                       {"S", file.softwareVersion},
                                                       {"K", FormatKFileForUpload(file)},
                                                       {"F", name + kKFileExtension},
                                                       {"M", file.memo}}));
    if (!reply)
        return UploadOutcome::Failed;
    return reply->Contains(kConfirmation) ? UploadOutcome::Stored : UploadOutcome::Unconfirmed;
}

std::optional<std::int32_t> CFactoryDatabase::NextAvailableNumber(const CText& hardwareType)
{
    const std::optional<CText> reply = FetchText(WebQuery("maxserialNo1.lasso", {{"h", hardwareType}}));
    const std::optional<std::int32_t> number = reply ? ReadNextAvailableNumber(*reply) : std::nullopt;
    if (reply && !number)
        m_error = LoadString(IDS_WEB_GARBAGE);
    return number;
}

std::optional<std::vector<ListedFile>>
CFactoryDatabase::FetchFiles(const CText& query, std::optional<std::vector<ListedFile>> (*read)(const CText&))
{
    const std::optional<CText> reply = FetchText(query);
    if (!reply)
        return std::nullopt;
    std::optional<std::vector<ListedFile>> files = read(*reply);
    if (!files)
        m_error = LoadString(IDS_WEB_GARBAGE);
    // Garbage reads as an empty list too. A page whose answer has a fixed form tells the two apart.
    else if (files->empty() && !reply->Contains(kNoRecords) && !NextAvailableNumber({}))
        return std::nullopt;
    return files;
}

std::optional<CText> CFactoryDatabase::FetchText(const CText& query)
{
    return PageOf(FetchUrl(m_baseUrl + query, m_stop));
}

std::optional<CText> CFactoryDatabase::PageOf(HttpReply reply)
{
    if (reply.IsSuccess())
        return std::move(reply.text);
    m_error = reply.Arrived() ? FormatString(IDS_WEB_STATUS, reply.status) : reply.text;
    return std::nullopt;
}

} // namespace zenthra
