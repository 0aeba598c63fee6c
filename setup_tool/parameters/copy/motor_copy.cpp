#include "setup_tool/parameters/copy/motor_copy.h"

#include "platform/prompt.h"
#include "setup_tool/parameters/motor/exchange.h"
#include "setup_tool/parameters/motor/motor_reader.h"
#include "setup_tool/parameters/motor/motor_scan.h"
#include "setup_tool/parameters/motor/motor_writes.h"
#include "setup_tool/parameters/motor/replies.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/link/comm_link.h"

namespace zenthra {
namespace {

constexpr std::chrono::milliseconds kTimeToStore{5000};

bool CanBeCopied(const CTableLayout& layout)
{
    constexpr int kMostPrograms = 31;
    constexpr int kMostVariables = 19;
    return layout.IsPlausible() && layout.m_sizeB <= kMostPrograms && layout.m_sizeL <= kMostPrograms &&
           layout.m_sizeV <= kMostVariables;
}

/// A motor lists only the banks that it has.
bool ListsBank(CCommLink& link, int motor, int bank)
{
    const CText end = ListingEnd(motor);
    const auto isWhole = [&](const CText& listing) { return listing.Contains(end + '\r'); };
    return isWhole(ExchangeListing(link, FormatText("?%d.%d", bank, motor), end, isWhole));
}

} // namespace

CMotorCopy::CMotorCopy(CCommLink& link, Generation generation, bool vendorMotor, ShowStatus showStatus)
    : m_link(link), m_generation(generation), m_bVendorMotor(vendorMotor), m_showStatus(std::move(showStatus))
{
}

void CMotorCopy::ReadSource(int motor)
{
    CTableLayout layout;
    if (!ReadSourceSizes(motor, layout))
        return;
    m_showStatus(FormatString(IDS_COPY_READING, motor));
    m_source = ReadMotor(motor, layout);
    m_showStatus(LoadString(m_source ? IDS_COPY_READY : IDS_COPY_CLICK_READ));
}

bool CMotorCopy::CopyTo(int motor)
{
    if (!m_source || !ReadSizes(motor, m_destinationLayout))
        return false;
    // The warning stays above the steps, which would replace it before anybody could read it.
    const CText warning = m_destinationLayout.SameLayout(m_source->m_layout)
                              ? CText()
                              : LoadString(IDS_COPY_FIRMWARE_DIFFERS) + "\r\n";

    m_showStatus(warning + FormatString(IDS_COPY_WRITING, motor));
    if (!SendLines(m_link, CopyWrites(*m_source, motor))) {
        m_showStatus(LoadString(IDS_COPY_READY));
        return false;
    }
    m_link.WaitUntilSent();
    m_link.Pause(kTimeToStore);

    m_showStatus(warning + FormatString(IDS_COPY_CHECKING, motor));
    if (VerifyCopy(motor))
        ShowMessage(LoadString(IDS_COPY_SUCCEEDED));
    else
        ShowMessage(LoadString(IDS_COPY_FAILED), {}, Icon::Warning);
    m_showStatus(LoadString(IDS_COPY_POWER_OFF));
    return true;
}

bool CMotorCopy::ReadSourceSizes(int motor, CTableLayout& layout)
{
    // Early firmware never answers, and has as many banks as are assumed. If the reply of a later one were
    // lost, some of its programs would be left out of the copy, and out of the check as well: the third
    // generation has more than assumed, and so has an earlier one that lists a bank past them. Should that
    // listing be lost too, the reader still knows a later motor by its K parameters.
    if (!ReadSizes(motor, layout) || (!layout.m_bReported && !ReadSizes(motor, layout)))
        return false;
    if (layout.m_bReported ||
        (m_generation == Generation::Earlier && !ListsBank(m_link, motor, layout.m_sizeB + 1)))
        return true;
    ShowMessage(FormatString(IDS_MOTOR_NOT_READ, motor, FormatText("%%100.%d", motor)), {}, Icon::Warning);
    return false;
}

bool CMotorCopy::ReadSizes(int motor, CTableLayout& layout)
{
    CTableLayout reported = layout;
    reported.ReadSizes(AskIdentification(m_link, motor));
    if (!CanBeCopied(reported)) {
        ShowMessage(FormatString(IDS_TABLES_TOO_LARGE, motor), {}, Icon::Warning);
        return false;
    }
    layout = reported;
    return true;
}

std::optional<CMotorData> CMotorCopy::ReadMotor(int motor, const CTableLayout& layout)
{
    CMotorReader reader(m_link, motor, layout, m_generation);
    std::optional<CMotorData> data = reader.ReadForCopy(m_bVendorMotor);
    if (!data)
        ShowMessage(reader.Complaint(), {}, Icon::Warning);
    return data;
}

bool CMotorCopy::VerifyCopy(int motor)
{
    const std::optional<CMotorData> destination = ReadMotor(motor, m_destinationLayout);
    return destination && HoldsCopy(*destination, *m_source);
}

} // namespace zenthra
