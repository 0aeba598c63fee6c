#include "setup_tool/factory/reset/reset_procedure.h"

#include "platform/message_queue.h"
#include "platform/prompt.h"
#include "setup_tool/factory/records/lines.h"
#include "setup_tool/resources/strings/factory.h"
#include "setup_tool/shell/link/comm_link.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

constexpr auto kPauseBeforeCalibration = 20ms;
constexpr auto kCalibrationTimeOut = 10s;
constexpr auto kPauseBeforeTransfer = 1000ms;
constexpr auto kClosingPause = 2000ms;
constexpr int kOffsetTolerance = 10;

constexpr int kFieldMessageId = -1;
constexpr int kBankMessageId = 100;
constexpr int kRestoreMessageId = 0;

/// What a motor lists behind a bank's last step, without the motor's number.
constexpr const char* kListingEnd = "AA";

/// It switches the echo, and so goes last of all.
constexpr const char* kEchoParameter = "K14";

constexpr Translatable kReadBackStatus = OMBRIX_TEXT("factory", "Sent = %s, Recv = %s");

/// Write-enable codes and the motor password do not answer a query.
bool CanBeReadBack(const ParameterEntry& entry)
{
    return !entry.field.Contains('W') && entry.Name() != "K0";
}

CText WithoutPassword(const CText& field)
{
    const bool secret = field.StartsWith("K15") && !field.Mid(3, 1).IsNumber();
    return secret ? field.Left(field.Find('=') + 1) + "****" : field;
}

/// A bank's program from one of its steps on, as the file has it.
CText ProgramFrom(const std::vector<CText>& program, std::size_t first)
{
    CText rest;
    std::size_t index = 0;
    for (const CText& line : program) {
        const char* separator = "\r\n";
        for (const CText& step : NonBlankFields(line)) {
            if (index++ >= first)
                rest += (rest.IsEmpty() ? "" : separator) + step;
            separator = ",";
        }
    }
    return rest;
}

CText SerialLines(const SerialParameters& serial)
{
    return FormatText("K2=%d,K19=%d\r\n", serial.k2, serial.k19);
}

} // namespace

CResetProcedure::CResetProcedure(CCommLink& link, IResetOperator& user, ResetOrder order)
    : m_link(link), m_user(user), m_order(std::move(order))
{
}

void CResetProcedure::Run()
{
    const bool written = Reset();
    if (!written && LostPort())
        TellPortLost();
    if (!written && !m_bStored)
        m_user.ShowStatus(LoadString(IDS_PARAMETERS_NOT_SET));
    // A motor that may hold a serial number is to be registered, whatever else it did not take.
    if (written || m_bSerialSent || m_bStored)
        m_user.OnMotorWritten(m_order.serial.value_or(SerialNumber::FromMotor(m_backup.Serial())), written,
                              m_heldPasswords);
    else if (m_order.serial)
        m_user.OnSerialUnused(*m_order.serial);
    m_link.Ask(kResetMotor, kWriteDisableLine);
    m_link.Pause(kClosingPause);
    m_link.ReadReply();
}

bool CResetProcedure::Reset()
{
    if (!BackUp()) {
        if (!LostPort())
            ShowMessage(LoadString(IDS_DUMP_UNREADABLE), {}, Icon::Stop);
        return false;
    }
    m_user.OnMotorRead(m_backup);
    if (!CalibrateCurrentSensor())
        return false;
    if (!Write()) {
        // Once stored, the file's banks are the motor's, and its old K parameters would not fit them.
        if (!m_bStored)
            Restore();
        return false;
    }
    return true;
}

/// Succeeds only when every K parameter that is going to be written could be put back.
bool CResetProcedure::BackUp()
{
    std::optional<MotorBackup> backup = ReadMotorKValues(m_link);
    if (!backup)
        return false;
    m_backup = std::move(*backup);
    return std::ranges::all_of(m_order.parameters, [this](const ParameterEntry& entry) {
        return !entry.field.StartsWith("K") || m_backup.m_nK.contains(entry.Name());
    });
}

bool CResetProcedure::CalibrateCurrentSensor()
{
    const std::optional<MotorPasswords> passwords = ReadMotorPasswords(m_link);
    if (!passwords)
        return false;
    m_ownPasswords = *passwords;
    m_heldPasswords = *passwords;
    m_link.Pause(kPauseBeforeCalibration);

    const std::optional<CurrentOffsets> first = RunCalibration();
    const std::optional<CurrentOffsets> second = first ? RunCalibration() : std::nullopt;
    if (!first || !second)
        return false;
    m_user.ShowStatus(FormatText("%s ia1, ia2, ib1, ib2 = %d %d %d %d", LoadString(IDS_CALIBRATION),
                                 first->ia, second->ia, first->ib, second->ib));
    return std::abs(first->ia - second->ia) <= kOffsetTolerance &&
           std::abs(first->ib - second->ib) <= kOffsetTolerance;
}

std::optional<CurrentOffsets> CResetProcedure::RunCalibration()
{
    m_bAnnounced = false;
    const Clock::time_point deadline = Clock::now() + kCalibrationTimeOut;
    m_link.Ask(kResetMotor, "!85", "ID*");
    if (!PumpUntil([this] { return m_bAnnounced || LostPort(); }, deadline))
        ShowMessage(LoadString(IDS_CALIBRATION_TIME_OUT));
    return ReadCurrentOffsets(m_link);
}

bool CResetProcedure::Write()
{
    m_link.Pause(kPauseBeforeTransfer);
    m_bAnnounced = false;
    if (!SendField({.field = "W=" + m_order.writeEnableCode}) || !SendAndVerify(m_order.parameters))
        return false;
    m_link.Pause(kPauseBeforeTransfer);
    m_bSerialSent = m_order.serial.has_value();
    if (!SendAndVerify(Identification()))
        return false;

    m_bStored = true;
    m_link.SendLine(kResetMotor, "$");
    m_user.ShowStatus(LoadString(IDS_WRITING_EEPROM));
    return OfferSerial() && SetPasswords(m_order.passwords.value_or(m_ownPasswords));
}

ParameterList CResetProcedure::Identification() const
{
    const CText serial = m_order.serial ? m_order.serial->ToMotorLines() : SerialLines(m_backup.Serial());
    const CText interfaceCode = m_order.interfaceCode.value_or(CText(m_backup.m_nK.at("K16")));
    return ParseParameterText(serial + "K13=" + m_order.productId + "\r\nK16=" + interfaceCode);
}

bool CResetProcedure::OfferSerial()
{
    // Only the factory, which also sets the passwords, hands out serial numbers.
    if (!m_order.passwords || m_order.serial || m_backup.Serial() != kNoSerialNumber)
        return true;
    m_order.serial = m_user.AskForSerial();
    if (m_order.serial) {
        m_bSerialSent = true;
        return SendAndVerify(ParseParameterText(m_order.serial->ToMotorLines()));
    }
    m_link.SendLine(kResetMotor, FormatText("K19=%d,K2=%d\r\n", kNoSerialNumber.k19, kNoSerialNumber.k2));
    return true;
}

bool CResetProcedure::SetPasswords(const MotorPasswords& passwords)
{
    const auto echo = std::ranges::find(m_order.parameters, CText(kEchoParameter), &ParameterEntry::Name);
    const bool setsEcho = echo != m_order.parameters.end();
    CText lines =
        FormatText("K0=%s\r\nw=%s\r\nK15=%s\r\n", passwords.motor, passwords.motor, passwords.agent);
    if (setsEcho)
        lines += echo->field + "\r\n";
    m_link.Ask(kResetMotor, lines);

    // The log is going to be the only record of these passwords, so they must be the motor's: those that it
    // reports, or when it reports none, those that it may have taken.
    m_heldPasswords = passwords;
    const std::optional<MotorPasswords> held = ReadMotorPasswords(m_link);
    if (held)
        m_heldPasswords = *held;
    if (!held || held->motor.ToLong() != passwords.motor.ToLong() || m_bAnnounced)
        return Fail("K0");
    if (held->agent.ToLong() != passwords.agent.ToLong())
        return Fail("K15");
    m_heldPasswords = passwords;
    return !setsEcho || ReadBack(*echo);
}

void CResetProcedure::Restore()
{
    // A restart has locked the motor.
    if (m_bAnnounced)
        m_link.Ask(kResetMotor, "W=" + m_order.writeEnableCode);
    const std::int32_t password = m_backup.m_nK.at("K0");
    m_link.m_pComm->SendFile(
        AddressLine(FormatText("K0=%d\r\nw=%d\r\n", password, password) + m_backup.m_strMotorDump,
                    kResetMotor),
        kRestoreMessageId);
}

bool CResetProcedure::SendAndVerify(const ParameterList& entries)
{
    return std::ranges::all_of(entries, [this](const ParameterEntry& entry) {
        if (!(entry.IsBank() ? SendBank(entry) : SendField(entry)))
            return false;
        // A motor that has restarted has forgotten what it confirmed before.
        return !m_bAnnounced || Fail(entry.Name());
    });
}

bool CResetProcedure::SendField(const ParameterEntry& entry)
{
    if (entry.Name() == kEchoParameter)
        return true;
    m_link.m_pComm->SendZTL(AddressLine(entry.field, kResetMotor), "*", 0, kFieldMessageId);
    return !CanBeReadBack(entry) || ReadBack(entry);
}

bool CResetProcedure::SendBank(const ParameterEntry& bank)
{
    CText program;
    for (const CText& line : bank.program)
        program += line + "\r\n";
    // A bank's lines cannot name the motor, which must therefore have been named just before them.
    m_link.m_pComm->SendFile(FormatText(".%d\r\n", kResetMotor) + bank.field + "\r\n" + program,
                             kBankMessageId);

    std::vector<CText> steps = NonBlankFields(program);
    // It closes the program and is no step of it.
    if (!steps.empty() && steps.back() == "END")
        steps.pop_back();
    // A listing that goes on, or stops short, holds another program than the file's.
    steps.emplace_back(kListingEnd);
    const std::vector<CText> listing = ListBank(m_link, bank.field.Mid(1));
    const auto differing = std::ranges::mismatch(steps, listing).in1 - steps.begin();
    if (std::cmp_equal(differing, steps.size()) && listing.size() == steps.size())
        return true;
    // What follows the first difference has not been confirmed either.
    const CText rest = ProgramFrom(bank.program, differing);
    return Fail(rest.IsEmpty() ? bank.field : bank.field + ' ' + rest);
}

bool CResetProcedure::ReadBack(const ParameterEntry& entry)
{
    const std::optional<ParameterReading> reading = ReadParameter(m_link, entry.Name());
    m_user.ShowStatus(FormatText(LoadString(kReadBackStatus), WithoutPassword(entry.field),
                                 reading ? WithoutPassword(reading->line) : CText()));
    return (reading && reading->value == entry.Value().ToLong()) || Fail(entry.Name());
}

/// Tells the user what the motor did not take, and returns false.
bool CResetProcedure::Fail(const CText& what)
{
    // Nothing that follows the loss of the port tells of the motor.
    if (LostPort())
        TellPortLost();
    else
        ShowMessage(what + LoadString(IDS_NOT_SET_PROPERLY), {}, Icon::Stop);
    m_user.ShowStatus(LoadString(IDS_RESET_FAILED));
    return false;
}

bool CResetProcedure::LostPort() const
{
    return m_bPortLost || !m_link.IsOpen() || m_link.m_pComm->IsClosed();
}

void CResetProcedure::TellPortLost()
{
    if (!std::exchange(m_bToldPortLost, true))
        ShowMessage(LoadString(IDS_RESET_PORT_LOST), {}, Icon::Stop);
}

} // namespace zenthra
