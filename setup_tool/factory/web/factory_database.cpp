#include "setup_tool/factory/web/factory_database.h"

#include "setup_tool/factory/records/serial_number.h"
#include "setup_tool/factory/web/http.h"
#include "setup_tool/factory/web/web_query.h"
#include "setup_tool/resources/strings/factory.h"

namespace zenthra {

std::optional<SerialRange> CFactoryDatabase::ReserveRange(const CText& hardwareType, std::int32_t count,
                                                          const CText& today)
{
    const std::optional<CText> reply = FetchText(WebQuery("maxserialNo1.lasso", {{"h", hardwareType}}));
    // Without the server's own number, the update below could hand out counters that are in use.
    const std::optional<std::int32_t> start = reply ? ReadNextAvailableNumber(*reply) : std::nullopt;
    if (!start || *start < 1)
        return std::nullopt;

    const bool startsOver = *start > HighestStartingCounter(today);
    const CText next(startsOver ? count : *start + count);
    if (!FetchText(WebQuery("UpdateMaxserialNo.lasso", {{"next", next}, {"h", hardwareType}})))
        return std::nullopt;
    return SerialRange{.start = startsOver ? 1 : *start, .count = count};
}

std::optional<std::vector<ListedFile>> CFactoryDatabase::FilesOfSerial(const CText& serialNumber)
{
    const std::optional<CText> reply = FetchText(WebQuery("serialquery.lasso", {{"Serial", serialNumber}}));
    return reply ? std::optional(ReadFilesOfSerial(*reply)) : std::nullopt;
}

std::optional<std::vector<ListedFile>> CFactoryDatabase::FilesOfAllHardware()
{
    const std::optional<CText> reply = FetchText(WebQuery("ParametersAllHW.lasso", {{"s", ""}}));
    return reply ? std::optional(ReadFilesOfAllHardware(*reply)) : std::nullopt;
}

bool CFactoryDatabase::Register(const CResetLogRecord& record, const CText& fileText)
{
    const KFile file = ParseKFile(fileText);
    return FetchText(WebQuery("serials.lasso", {{"Serial", record.serialNumber},
                                                {"H", VersionToken(file.hardwareVersion)},
                                                {"S", VersionToken(file.softwareVersion)},
                                                {"UserID", record.userId},
                                                {"K", fileText},
                                                {"MP", record.motorPassword},
                                                {"AP", record.agentPassword},
                                                {"IT", record.interfaceIndex},
                                                {"TT", "1"}}))
        .has_value();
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
    return reply->Contains("No error") ? UploadOutcome::Stored : UploadOutcome::Unconfirmed;
}

std::optional<CText> CFactoryDatabase::FetchText(const CText& query)
{
    HttpReply reply = FetchUrl(m_baseUrl + query);
    if (reply.IsSuccess())
        return std::move(reply.text);
    m_error = reply.Arrived() ? FormatString(IDS_WEB_STATUS, reply.status) : reply.text;
    return std::nullopt;
}

} // namespace zenthra
