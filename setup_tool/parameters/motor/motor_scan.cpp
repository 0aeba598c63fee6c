#include "setup_tool/parameters/motor/motor_scan.h"

#include "setup_tool/parameters/catalog/catalog_file.h"
#include "setup_tool/parameters/motor/exchange.h"
#include "setup_tool/parameters/motor/replies.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/link/comm_link.h"
#include "setup_tool/shell/link/motor_identity.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenMotors{10};
/// By how much the K table may be longer than its catalogue file.
constexpr int kUndescribedK = 20;
constexpr std::string_view kVersionsWithOwnFile[] = {"2.20", "2.21", "2.22"};

/// One file serves the versions that differ in their last digit: "2.38" gives "2.3x".
CText VersionSeries(CText version)
{
    const CText major = version.SplitAt('.');
    return major + '.' + version.Left(1) + 'x';
}

Firmware ReportedFirmware(CText reply, const ScanContext& context)
{
    const CText version = reply.ExtractValue("SV=");
    if (context.vendorVersions.Contains(version))
        return {CatalogKind::BuiltIn, version};
    const bool ownFile = std::ranges::any_of(kVersionsWithOwnFile,
                                             [&](std::string_view own) { return version.Contains(own); });
    return {CatalogKind::File, ownFile ? version : VersionSeries(version)};
}

/// "ID2 ... v2.38.1 ..." gives "2.38".
CText AnnouncedVersion(int motor, CText announcement)
{
    announcement.SplitAt(FormatText("ID%d", motor));
    return VersionInPowerOnText(announcement);
}

Firmware AnnouncedFirmware(int motor, const ScanContext& context)
{
    const CText version = AnnouncedVersion(motor, context.powerOnText);
    if (context.vendorVersions.Contains(version) || !context.familyVersions.Contains(version))
        return {CatalogKind::BuiltIn, version};
    return {CatalogKind::File, VersionSeries(version), version.Contains("1.07")};
}

class CScan {
public:
    CScan(CCommLink& link, const ScanContext& context) : m_link(link), m_context(context) {}

    ScanResult Run() { return {.motors = DescribeAll(), .complaints = m_complaints}; }

private:
    std::optional<std::vector<ScannedMotor>> DescribeAll()
    {
        const std::optional<int> count = CountMotors(m_link);
        if (!count) {
            Complain(LoadString(IDS_NO_MOTOR_ON_LINK));
            return std::nullopt;
        }
        std::vector<ScannedMotor> motors(*count);
        for (int motor = 1; motor <= *count; ++motor) {
            if (!Describe(motor, motors[motor - 1]))
                return std::nullopt;
            m_link.Pause(kPauseBetweenMotors);
        }
        return motors;
    }

    bool Describe(int motor, ScannedMotor& scanned)
    {
        const CText reply = AskIdentification(m_link, motor);
        const std::optional<Firmware> identified = IdentifyFirmware(motor, reply, m_context);
        const std::optional<Firmware> probed = identified ? identified : ProbeFirmware(motor);
        if (!probed)
            return false;
        const Firmware& firmware = *probed;
        if (!LoadCatalog(firmware, scanned.catalog))
            return false;

        CTableLayout& layout = scanned.layout;
        layout = {.m_sizeK = CTableLayout::kFewestK, .m_sizeT = firmware.sevenTimers ? 7 : 8, .m_sizeHK = 0};
        if (reply.Contains("SV"))
            layout.ReadSizes(reply);
        const int described = scanned.catalog.m_nCount;
        if (layout.m_bReported && firmware.kind == CatalogKind::File &&
            layout.m_sizeK > std::int64_t{described} + kUndescribedK)
            layout.m_sizeK = described;

        if (!layout.IsPlausible())
            Complain(FormatString(IDS_TABLES_TOO_LARGE, motor));
        return layout.IsPlausible();
    }

    /// All that tells the versions of a motor apart that says nothing about itself is its number of timers.
    /// Nothing when they did not all come, since a lost "T8" would leave it unseen and unwritten.
    std::optional<Firmware> ProbeFirmware(int motor)
    {
        constexpr int kTimersOfVersion107 = 7;
        const CText timers = Exchange(m_link, FormatText("?94.%d\r", motor), "T8*");
        if (timers.Contains("T8"))
            return Firmware{CatalogKind::File, ""};
        if (timers.EndsWith("\n") && std::ssize(DumpedValues(timers, TableId::T)) == kTimersOfVersion107)
            return Firmware{CatalogKind::File, "", true};
        Complain(FormatString(IDS_MOTOR_NOT_READ, motor, FormatText("?94.%d", motor)));
        return std::nullopt;
    }

    bool LoadCatalog(const Firmware& firmware, CKParamCatalog& catalog)
    {
        if (firmware.kind == CatalogKind::BuiltIn) {
            catalog = CKParamCatalog::BuiltIn(m_context.vendorMotor);
            return true;
        }
        LoadedCatalog loaded =
            LoadCatalogFile(CatalogFileName(firmware.version, m_context.familyVersions, m_context.language));
        for (const CText& complaint : loaded.complaints)
            Complain(complaint);
        catalog = std::move(loaded.catalog);
        return catalog.m_nCount > 0;
    }

    void Complain(const CText& text)
    {
        if (std::ranges::count(m_complaints, text) == 0)
            m_complaints.push_back(text);
    }

    CCommLink& m_link;
    const ScanContext& m_context;
    std::vector<CText> m_complaints;
};

} // namespace

std::optional<int> CountMotors(CCommLink& link)
{
    CText reply;
    std::int32_t count = -1;
    link.SendAndCollect("%84.1", "maxAxisNo*", reply, count);
    // A garbled reply that ends as the line falls quiet also gives the value 0.
    if (!reply.Contains("maxAxisNo") || count < 0 || count > kMostMotorsOnLink)
        return std::nullopt;
    return count;
}

CText AskIdentification(CCommLink& link, int motor)
{
    return Exchange(link, FormatText("%%100.%d\r", motor), "HK*");
}

std::optional<Firmware> IdentifyFirmware(int motor, const CText& reply, const ScanContext& context)
{
    if (reply.Contains("SV"))
        return ReportedFirmware(reply, context);
    if (!context.powerOnText.IsEmpty())
        return AnnouncedFirmware(motor, context);
    return std::nullopt;
}

ScanResult ScanLink(CCommLink& link, const ScanContext& context)
{
    return CScan(link, context).Run();
}

} // namespace zenthra
