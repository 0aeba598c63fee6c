#include "setup_tool/factory/view/reset_motor_factory.h"

#include "platform/files.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/site_settings.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/resources/strings/shell.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>

namespace zenthra {
namespace {

/// Stands for the passwords wherever an agent's would be written.
constexpr const char* kAgentModePassword = "000";

} // namespace

CResetMotorFactory::CResetMotorFactory() : m_form(*this)
{
    ConnectControls();
    HandleFrameCommands();
}

void CResetMotorFactory::ConnectControls()
{
    const auto onClick = [this](QPushButton* button, auto handler) {
        Connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(m_form.m_save, &CResetMotorFactory::OnSaveKFile);
    onClick(m_form.m_resetMotor, &CResetMotorFactory::OnResetMotor);
    onClick(m_form.m_testMotor, &CResetMotorFactory::OnTestMotor);
    onClick(m_form.m_stopMotor, &CResetMotorFactory::OnStopMotor);
    onClick(m_form.m_download, &CResetMotorFactory::OnDownloadKParamRange);
    onClick(m_form.m_upload, &CResetMotorFactory::OnUploadKParam);
    onClick(m_form.m_register, &CResetMotorFactory::OnUploadLogFile);

    const auto onTyping = [this](const CTextField& field, auto handler) {
        Connect(field.Edit(), &QLineEdit::textEdited, this, handler);
    };
    onTyping(m_form.m_strCounter, &CResetMotorFactory::ComposeSerial);
    onTyping(m_form.m_strStartingValue,
             [this] { CheckRangeField(m_form.m_strStartingValue, IDS_STARTING_NOT_NUMBER); });
    onTyping(m_form.m_strEndingValue,
             [this] { CheckRangeField(m_form.m_strEndingValue, IDS_ENDING_NOT_NUMBER, CheckRangeEnd); });

    Connect(m_form.m_kFiles, &QComboBox::activated, this, &CResetMotorFactory::OnSelchangeKFile);
    Connect(m_form.m_interface, &QButtonGroup::idClicked, this, [this](int id) { m_form.ShowInterface(id); });
    Connect(m_form.m_overwrite, &QButtonGroup::idClicked, this,
            [this](int id) { SetOverwriteSerial(id == CResetForm::kOverwriteSerial); });
}

void CResetMotorFactory::HandleFrameCommands()
{
    constexpr std::pair<Command, void (QPlainTextEdit::*)()> kEditCommands[] = {
        {Command::EditCopy, &QPlainTextEdit::copy},
        {Command::EditCut, &QPlainTextEdit::cut},
        {Command::EditPaste, &QPlainTextEdit::paste},
        {Command::EditUndo, &QPlainTextEdit::undo},
    };
    for (const auto& [command, edit] : kEditCommands)
        HandleCommand(command, std::bind_front(edit, m_form.m_kText),
                      [this] { return m_form.m_kText->isEnabled(); });
    // Controller design cannot be reached from here by its menu item.
    HandleCommand(Command::HinfDesign, [] {});
}

void CResetMotorFactory::OnInitialUpdate()
{
    const CBusyGuard busy;
    m_bFactoryMode = m_frame.IsFactoryMode();
    StopTrafficLog();
    EnsureDatabaseUrl();
    m_factoryData.LoadDeviceInfo();
    if (const std::optional<MotorBackup> motor = ReadMotorKValues(m_link))
        m_nMotorInterface = motor->m_nK.at("K16");
    m_factoryData.LoadDeviceRecords();
    m_factoryData.LoadSettings();
    m_factoryData.ListKFiles();
    SetUp();
}

/// The motor's passwords are about to cross the line. Whatever the frame did, a dialog or the view that this
/// one replaces may have started the log again.
void CResetMotorFactory::StopTrafficLog()
{
    m_link.m_pComm->Setm_WriteToLogFile(0);
}

void CResetMotorFactory::SetUp()
{
    m_form.EnableNothing();
    if (!m_factoryData.HasDeviceTypes() || !CheckMotorPowered())
        return;
    if (m_factoryData.m_kFileNames.empty()) {
        ShowMessage(LoadString(IDS_NO_K_FILES));
        m_form.EnableNothing(true);
        return;
    }

    const RememberedFields& remembered = m_factoryData.m_settings;
    m_form.m_strUserID.Set(remembered.UserID);
    if (m_bFactoryMode)
        LoadFactorySettings();
    else
        LoadAgentSettings();
    SelectKFile(remembered.productName);
    m_form.EnableFor(m_bFactoryMode);
    m_bSetUp = true;
    SetOverwriteSerial(m_bOverwriteSN);
    if (m_bFactoryMode)
        ShowStatus(LoadString(IDS_READY));
}

void CResetMotorFactory::LoadFactorySettings()
{
    const RememberedFields& remembered = m_factoryData.m_settings;
    m_form.ShowInterface(std::atoi(remembered.interfaceType.CStr()));
    m_form.m_strProductDate.Set(remembered.productionDate);
    m_form.m_strMotorPassword.Set(remembered.password);
    m_form.m_strAgentPassword.Set(remembered.passwordAgent);
    m_bOverwriteSN = std::atoi(remembered.OverWrite.CStr()) != 0;
}

void CResetMotorFactory::LoadAgentSettings()
{
    m_form.ShowInterface(m_nMotorInterface);
    m_form.m_strProductDate.Set(TodaysDate());
    m_form.m_strMotorPassword.Set(kAgentModePassword);
    m_form.m_strAgentPassword.Set(kAgentModePassword);
    m_form.ShowRange({.counter = "N/A", .ending = "N/A", .starting = "N/A"});
}

void CResetMotorFactory::OnDestroy()
{
    const CBusyGuard busy;
    // The empty fields of a view that could not be set up are not worth remembering.
    if (m_bSetUp)
        StoreSettings();
    // The last chance for a record that the log's lock kept out.
    if (!m_pendingLog.empty() && !WritePendingLog()) {
        CText lines;
        for (const CResetLogRecord& record : m_pendingLog)
            lines += FormatText("\r\n%s, %s, %s", record.serialNumber, record.date, record.kFile);
        ShowMessage(LoadString(IDS_RESET_LOG_LOST) + lines, {}, Icon::Stop);
    }
    // Opening the view unlocked the motor, and there may have been no reset to lock it again.
    if (m_link.IsOpen())
        m_link.SendLine(kResetMotor, kWriteDisableLine);
    if (m_app.m_settings.m_nLogFile != 0)
        m_link.m_pComm->Setm_WriteToLogFile(1);
}

void CResetMotorFactory::StoreSettings()
{
    const CResetLogRecord record = LogRecord();
    m_factoryData.m_settings = {.motorType = record.productId,
                                .interfaceType = record.interfaceIndex,
                                .productName = m_strKFileName,
                                .productionDate = record.date,
                                .password = record.motorPassword,
                                .passwordAgent = record.agentPassword,
                                .UserID = record.userId,
                                .OverWrite = m_bOverwriteSN ? "1" : "0"};
    KeepRange();
    m_factoryData.SaveSettings();
}

void CResetMotorFactory::SelectKFile(const CText& name)
{
    m_form.ShowFileNames(m_factoryData.m_kFileNames, name);
    OnSelchangeKFile();
}

void CResetMotorFactory::OnSelchangeKFile()
{
    KeepRange();
    const CText name = m_form.m_kFiles->itemText(m_form.m_kFiles->currentIndex()).toStdString();
    if (name.IsEmpty())
        return;
    const std::optional<CText> text = ReadKFileText(name + kKFileExtension);
    if (!text) {
        ShowMessage(LoadString(IDS_K_FILE_MISSING));
        // The fields still show the file that was read before, and are to stay its own.
        m_form.m_kFiles->setCurrentIndex(m_form.m_kFiles->findText(ToQString(m_strKFileName)));
        return;
    }
    m_strKFileName = name;
    m_form.ShowFile(ParseKFile(*text));
    m_form.m_strProductID.Set(CText(m_factoryData.DeviceTypeNumber(m_strKFileName)));

    if (m_bFactoryMode)
        m_form.ShowRange(m_factoryData.GetDeviceRecord(m_strKFileName));
    if (m_bOverwriteSN)
        ShowDeviceRecord();
    else if (m_bSetUp)
        ShowMotorSerial();
}

bool CResetMotorFactory::OnSaveKFile()
{
    const auto chosen =
        Prompter().ChooseFile({.mode = FilePrompt::Mode::Save, .filter = "(*.ZTK)", .start = KFileFolder()});
    const CText name = chosen ? CText(chosen->filename().string()).SplitAt('.') : CText();
    const CText fileName = name + kKFileExtension;
    if (!chosen || m_factoryData.DeviceTypeNumber(fileName) == -1) {
        ShowMessage(LoadString(IDS_K_FILE_NAME_WRONG));
        return false;
    }
    if (!ReplaceFile(chosen->parent_path() / fileName.Str(), FormatKFile(m_form.File()))) {
        ShowMessage(FormatString(IDS_FACTORY_FILE_NOT_SAVED, fileName), {}, Icon::Stop);
        return false;
    }

    // A reset reads only the files of the list, so one saved elsewhere leaves the text an unsaved edit.
    std::error_code ignored;
    if (!std::filesystem::equivalent(chosen->parent_path(), KFileFolder(), ignored)) {
        ShowMessage(LoadString(IDS_K_FILE_MISSING));
        return false;
    }
    m_factoryData.ListKFiles();
    SelectKFile(name);
    return true;
}

} // namespace zenthra
