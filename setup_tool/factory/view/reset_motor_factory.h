#pragma once

#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/reset/reset_procedure.h"
#include "setup_tool/factory/view/reset_form.h"
#include "setup_tool/shell/form_view.h"

namespace zenthra {

struct SerialRange;
struct StringResource;

/// The view in which a motor is reset to a K file. In factory mode it also gives serial numbers and passwords
/// and edits the files; an agent's reset keeps what identifies the motor.
class CResetMotorFactory final : public CFormView, private IResetOperator {
public:
    CResetMotorFactory();

    void OnInitialUpdate() override;
    void OnFrameClosing() override { OfferLogUpload(); }
    void OnDestroy() override;
    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override;
    void OnCommStateChanged() override;

    void OfferLogUpload();

private:
    // reset_motor_factory.cpp: setting up, and the K files.
    void ConnectControls();
    void HandleFrameCommands();
    void StopTrafficLog();
    void SetUp();
    void LoadFactorySettings();
    void LoadAgentSettings();
    void StoreSettings();
    void SelectKFile(const CText& name);
    void OnSelchangeKFile();
    bool OnSaveKFile();

    // serial_fields.cpp
    void SetOverwriteSerial(bool overwrite);
    void ShowNextSerial();
    void ShowMotorSerial();
    void ShowSerial(const SerialNumber& serial);
    void ComposeSerial();
    void CheckRangeField(const CTextField& field, const StringResource& notANumber,
                         CheckedCounter (*check)(const CText&) = CheckCounter);
    void KeepRange();
    void AdoptRange(const SerialRange& range);
    void ShowDeviceRecord();

    // reset_commands.cpp
    bool CheckMotorPowered();
    void OnResetMotor();
    bool AreFieldsValid();
    bool SettleEditedText();
    std::optional<ResetOrder> PrepareOrder();
    void RunReset();
    CResetLogRecord LogRecord() const;
    /// Appends the records that are still to be logged, in order, and keeps those that the log's lock keeps
    /// out. True when none is left.
    bool WritePendingLog();
    void OnTestMotor();
    void OnStopMotor();
    void ShowStatus(const CText& text) override;
    void OnMotorRead(const MotorBackup& motor) override;
    std::optional<SerialNumber> AskForSerial() override;
    std::optional<SerialNumber> TakeSerial(const SerialNumber& wanted);
    void OnMotorWritten(const SerialNumber& serial, bool confirmed, const MotorPasswords& passwords) override;
    void OnSerialUnused(const SerialNumber& serial) override;

    // web_commands.cpp
    void OnDownloadKParamRange();
    void OnUploadKParam();
    void OnUploadLogFile();

    CResetForm m_form;
    CFactoryData m_factoryData;
    /// The K file that the fields belong to. The list's edit field may hold another name.
    CText m_strKFileName;
    /// The motor's K16 when the view opened.
    int m_nMotorInterface = -1;
    bool m_bFactoryMode = false;
    bool m_bSetUp = false;
    bool m_bOverwriteSN = false;
    /// The reset that is running.
    CResetProcedure* m_pProcedure = nullptr;
    /// A reset lost its port, which has not come back since.
    bool m_bLeftUnlocked = false;
    /// Records of motors that hold their serial numbers, which another instance's lock kept out of the log.
    std::vector<CResetLogRecord> m_pendingLog;
};

} // namespace zenthra
