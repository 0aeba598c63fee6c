// The reset view's buttons that reach the web database.

#include "setup_tool/factory/view/reset_motor_factory.h"

#include "platform/prompt.h"
#include "platform/qt/modal.h"
#include "setup_tool/factory/records/serial_number.h"
#include "setup_tool/factory/view/download_dialog.h"
#include "setup_tool/factory/view/register_dialog.h"
#include "setup_tool/factory/view/upload_dialog.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/guards.h"

namespace zenthra {
namespace {

/// What a run of the download manager comes to. Fetching files alone reserves nothing.
std::optional<SerialRange> ObtainRange(CKDownloadDlg& dialog)
{
    RunModal(dialog);
    if (dialog.m_bDone)
        return dialog.m_reservedRange;

    dialog.SetManualRange();
    const bool typed = Confirms(LoadString(IDS_SET_RANGE_MANUALLY), Buttons::OkCancel) &&
                       RunModal(dialog) == QDialog::Accepted;
    // The user types the last range that was in use; the new one follows it.
    const SerialRange last = dialog.ShownRange();
    const std::int32_t start = last.start + last.count;
    const SerialRange next{.start = start, .count = UsableCount(start, last.count)};
    // A range without a counter that a serial number can hold would only replace the one in use.
    if (!typed || next.count == 0) {
        ShowMessage(LoadString(IDS_NOTHING_CHANGED));
        return std::nullopt;
    }
    return next;
}

} // namespace

void CResetMotorFactory::OnDownloadKParamRange()
{
    const CounterRange shown = m_form.Range();
    CKDownloadDlg dialog({.oneMotorOnly = !m_bFactoryMode && !m_factoryData.m_kFileNames.empty(),
                          .rangeAllowed = m_bOverwriteSN,
                          .serialNumber = m_form.m_strSerialNumber.Get(),
                          .hardwareType = m_factoryData.DeviceCodeIn(m_form.m_strHardwareVersion.Get()),
                          .firmwareType = m_form.m_strFirmwareVersion.Get(),
                          .range = {.start = shown.counter.ToLong(),
                                    .count = shown.ending.ToLong() - shown.starting.ToLong()}},
                         this);
    if (const std::optional<SerialRange> range = ObtainRange(dialog))
        AdoptRange(*range);

    const bool hasFiles = m_factoryData.ListKFiles();
    if (m_bSetUp)
        SelectKFile(dialog.m_strFileName.IsEmpty() ? m_strKFileName : dialog.m_strFileName);
    else if (hasFiles)
        SetUp();
}

void CResetMotorFactory::OnUploadKParam()
{
    KFile file = m_form.File();
    file.hardwareVersion = m_factoryData.DeviceCodeIn(file.hardwareVersion);
    CUploadManagerDlg dialog(m_strKFileName, std::move(file), this);
    RunModal(dialog);
}

void CResetMotorFactory::OnUploadLogFile()
{
    const CBusyGuard busy;
    CRegisterWebDbDlg dialog(this);
    RunModal(dialog);
}

void CResetMotorFactory::OfferLogUpload()
{
    const auto records = ReadResetLog();
    if (records && !records->empty() && Confirms(LoadString(IDS_SEND_LOG_NOW), Buttons::OkCancel))
        OnUploadLogFile();
}

} // namespace zenthra
