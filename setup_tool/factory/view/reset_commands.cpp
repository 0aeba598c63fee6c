// The reset view's buttons that reset, test and stop the motor.

#include "setup_tool/factory/view/reset_motor_factory.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "setup_tool/factory/records/reset_log.h"
#include "setup_tool/factory/site_settings.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/main_frame.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace zenthra {
namespace {

/// What the log holds for the interface when no radio is checked.
constexpr int kNoInterfaceIndex = -1000;

Answer AskAboutMotor(const StringResource& text)
{
    return Prompter().Ask(
        {.text = LoadString(text).Str(), .caption = "ErrorInfo", .buttons = Buttons::OkCancel});
}

/// Shows the complaint unless the condition holds, and returns the condition.
bool Require(bool condition, const StringResource& complaint)
{
    if (!condition)
        ShowMessage(LoadString(complaint), {}, Icon::Warning);
    return condition;
}

} // namespace

bool CResetMotorFactory::CheckMotorPowered()
{
    const MotorStatus status = ReadMotorStatus(m_link, "?99.1");
    if (!status.powered) {
        AskAboutMotor(IDS_POWER_ON_MOTOR);
        return false;
    }
    if (!status.inPosition) {
        if (AskAboutMotor(IDS_STOP_RUNNING_MOTOR) == Answer::Ok)
            m_link.SendLine(kResetMotor, "]");
        ShowStatus(LoadString(IDS_SELECT_MOTOR_TYPE));
    }
    return true;
}

void CResetMotorFactory::OnResetMotor()
{
    if (m_link.m_bBusy)
        return;
    const CBusyGuard busy;
    m_form.SetLocked(true);
    const auto unlock = qScopeGuard([this] { m_form.SetLocked(false); });
    if (!CheckMotorPowered() || !AreFieldsValid())
        return;

    ShowStatus(LoadString(IDS_COMMUNICATING));
    const auto enableButtons = [this](bool enabled) {
        m_form.m_resetMotor->setEnabled(enabled);
        m_form.m_testMotor->setEnabled(enabled);
    };
    enableButtons(false);
    if (!Require(ReadMotorStatus(m_link, "?99").inPosition, IDS_MOTOR_STATE_WRONG))
        return;
    RunReset();
    enableButtons(true);
}

bool CResetMotorFactory::AreFieldsValid()
{
    const CTextField required[] = {
        m_form.m_strMotorPassword, m_form.m_strAgentPassword, m_form.m_strProductID,
        m_form.m_strSerialNumber,  m_form.m_strInterfaceType, m_form.m_strProductDate,
        m_form.m_strUserID,        m_form.m_strEndingValue,   m_form.m_strStartingValue};
    const auto isEmpty = [](const CTextField& field) { return field.Get().IsEmpty(); };
    return Require(std::ranges::none_of(required, isEmpty), IDS_FILL_IN_ALL) &&
           Require(m_form.m_strMotorPassword.Get().IsNumber() && m_form.m_strAgentPassword.Get().IsNumber(),
                   IDS_PASSWORD_NOT_NUMBER);
}

/// False when the reset is not to go on.
bool CResetMotorFactory::SettleEditedText()
{
    if (!m_form.m_kText->document()->isModified())
        return true;
    return Confirms(LoadString(IDS_SAVE_BEFORE_RESET)) ? OnSaveKFile()
                                                       : Confirms(LoadString(IDS_SEND_ORIGINAL_FILE));
}

std::optional<ResetOrder> CResetMotorFactory::PrepareOrder()
{
    const CResetLogRecord record = LogRecord();
    if (!Require(record.FitsOnOneLine(), IDS_FIELD_HAS_SEPARATOR))
        return std::nullopt;
    // The fields belong to the file that was read, whatever has been typed into the list since.
    Require(CText(m_form.m_kFiles->currentText().toStdString()) == m_strKFileName, IDS_K_FILE_NAME_DIFFERS);
    const std::optional<CText> text = ReadKFileText(record.kFile);
    if (!Require(text.has_value(), IDS_K_FILE_MISSING))
        return std::nullopt;

    const std::optional<CText> writeCode = WriteEnableCode();
    ResetOrder order{.parameters = ParseParameterText(*text), .productId = record.productId};
    if (!writeCode || !Require(!order.parameters.empty(), IDS_K_FILE_EMPTY))
        return std::nullopt;
    order.writeEnableCode = *writeCode;
    if (m_bFactoryMode) {
        order.interfaceCode = record.interfaceIndex;
        order.passwords = {.motor = record.motorPassword, .agent = record.agentPassword};
    }
    // Last, since it counts the number as used.
    if (m_bOverwriteSN) {
        order.serial = TakeSerial({.date = record.date, .counter = m_form.m_strCounter.Get()});
        if (!order.serial)
            return std::nullopt;
    }
    return order;
}

/// Counts the number as used before it goes to a motor, or tells the user why it cannot go.
std::optional<SerialNumber> CResetMotorFactory::TakeSerial(const SerialNumber& wanted)
{
    SerialNumber serial = wanted;
    const CounterTaken taken = m_factoryData.TakeCounter(m_strKFileName, serial.date, serial.counter);
    if (!Require(taken != CounterTaken::BeyondRange, IDS_SERIAL_BEYOND_RANGE) || taken != CounterTaken::Taken)
        return std::nullopt;
    return serial;
}

void CResetMotorFactory::RunReset()
{
    std::optional<ResetOrder> order = SettleEditedText() ? PrepareOrder() : std::nullopt;
    if (!order)
        return ShowStatus(LoadString(IDS_SELECT_MOTOR_TYPE));
    ShowStatus(LoadString(IDS_SENSOR_CALIBRATING));
    StopTrafficLog();

    // A calibration ends with the motor's power-on report, which must not send the user to the terminal.
    const CPowerOnHold hold;
    CResetProcedure procedure(m_link, *this, std::move(*order));
    const QScopedValueRollback running(m_pProcedure, &procedure);
    procedure.Run();
    m_bLeftUnlocked = procedure.LostPort();
}

CResetLogRecord CResetMotorFactory::LogRecord() const
{
    const int interfaceIndex = m_form.InterfaceIndex();
    return {.productId = m_form.m_strProductID.Get(),
            .interfaceIndex = CText(interfaceIndex < 0 ? kNoInterfaceIndex : interfaceIndex),
            .serialNumber = m_form.m_strSerialNumber.Get(),
            .date = m_form.m_strProductDate.Get(),
            .kFile = m_strKFileName + kKFileExtension,
            .motorPassword = m_form.m_strMotorPassword.Get(),
            .agentPassword = m_form.m_strAgentPassword.Get(),
            .userId = m_form.m_strUserID.Get()};
}

void CResetMotorFactory::OnMotorRead(const MotorBackup& motor)
{
    // It may be another motor than the one that the fields were filled from.
    if (!m_bFactoryMode)
        m_form.ShowInterface(motor.m_nK.at("K16"));
    if (!m_bOverwriteSN)
        ShowSerial(SerialNumber::FromMotor(motor.Serial()));
}

std::optional<SerialNumber> CResetMotorFactory::AskForSerial()
{
    if (!Confirms(LoadString(IDS_SET_MISSING_SERIAL)))
        return std::nullopt;
    m_form.ShowRange(m_factoryData.GetDeviceRecord(m_strKFileName));
    return TakeSerial({.date = TodaysDate(), .counter = m_form.m_strCounter.Get()});
}

/// The log is the only way by which the web database learns of a serial number that a motor holds, and of
/// the passwords that unlock it, which are therefore the motor's and not what was typed.
void CResetMotorFactory::OnMotorWritten(const SerialNumber& serial, bool confirmed,
                                        const MotorPasswords& passwords)
{
    ShowSerial(serial);
    CResetLogRecord record = LogRecord();
    if (m_bFactoryMode) {
        record.motorPassword = passwords.motor;
        record.agentPassword = passwords.agent;
    }
    if (m_bOverwriteSN)
        ShowDeviceRecord();
    m_pendingLog.push_back(record);
    if (!WritePendingLog()) {
        ShowMessage(LoadString(IDS_RESET_LOG_NOT_OPENED) + "\r\n" +
                        FormatString(IDS_RESET_LOG_PENDING, record.serialNumber),
                    {}, Icon::Warning);
    }
    if (!confirmed)
        return;

    ShowStatus(LoadString(IDS_RESET_SUCCEEDED));
    const bool canBeTested = m_form.m_strInterfaceType.Get() == "Computer";
    ShowStatus(LoadString(canBeTested ? IDS_CLICK_TEST_MOTOR : IDS_TURN_OFF_POWER));
}

bool CResetMotorFactory::WritePendingLog()
{
    const auto unwritten = std::ranges::find_if_not(m_pendingLog, AppendResetLog);
    m_pendingLog.erase(m_pendingLog.begin(), unwritten);
    return m_pendingLog.empty();
}

void CResetMotorFactory::OnSerialUnused(const SerialNumber& serial)
{
    m_factoryData.ReturnCounter(m_strKFileName, serial.counter);
    if (m_bOverwriteSN)
        ShowDeviceRecord();
}

void CResetMotorFactory::OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record)
{
    if (m_pProcedure && motorEvent == MotorEvent::PowerOn)
        m_pProcedure->OnPowerOn();
    else if (m_pProcedure && motorEvent == MotorEvent::PortChange && record.m_nMotorID == kPortGone)
        m_pProcedure->OnPortLost();
    else if (!m_pProcedure && motorEvent == MotorEvent::PortChange && record.m_nMotorID != kPortGone)
        OnCommStateChanged();
    else if (!m_pProcedure && motorEvent == MotorEvent::BankEnd)
        ShowStatus(LoadString(IDS_TURN_OFF_POWER));
}

void CResetMotorFactory::OnCommStateChanged()
{
    // The reset could not lock the motor again.
    if (m_bLeftUnlocked && m_link.IsOpen() && !m_link.m_pComm->IsClosed()) {
        m_bLeftUnlocked = false;
        ShowMessage(LoadString(IDS_RESET_PORT_BACK), {}, Icon::Warning);
    }
}

void CResetMotorFactory::OnTestMotor()
{
    m_link.SendLine(kResetMotor, "[1");
    ShowStatus(LoadString(IDS_CLICK_STOP_MOTOR));
}

void CResetMotorFactory::OnStopMotor()
{
    m_link.SendLine(kResetMotor, "]");
    // In the middle of a reset this is no advice to give.
    if (!m_pProcedure)
        ShowStatus(LoadString(IDS_TURN_OFF_POWER));
}

void CResetMotorFactory::ShowStatus(const CText& text)
{
    m_frame.SetMessageText(text);
    m_form.m_status->setText(ToQString(text));
}

} // namespace zenthra
