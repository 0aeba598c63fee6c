// The reset view's serial number, its counter and the counter's range.

#include "setup_tool/factory/view/reset_motor_factory.h"

#include "platform/prompt.h"
#include "setup_tool/factory/web/factory_database.h"
#include "setup_tool/resources/strings/factory.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <cstdlib>

namespace zenthra {

void CResetMotorFactory::SetOverwriteSerial(bool overwrite)
{
    m_bOverwriteSN = overwrite;
    m_form.m_overwrite->button(overwrite ? CResetForm::kOverwriteSerial : CResetForm::kKeepSerial)
        ->setChecked(true);
    m_form.EnableRange(overwrite);
    if (overwrite)
        ShowNextSerial();
    else
        ShowMotorSerial();
}

void CResetMotorFactory::ShowNextSerial()
{
    m_form.m_strProductDate.Set(TodaysDate());
    ShowDeviceRecord();
}

void CResetMotorFactory::ShowMotorSerial()
{
    const std::optional<SerialParameters> serial = ReadSerialParameters(m_link);
    // The user may have asked for a new number while the motor was answering.
    if (serial && !m_bOverwriteSN)
        ShowSerial(SerialNumber::FromMotor(*serial));
}

void CResetMotorFactory::ShowSerial(const SerialNumber& serial)
{
    m_form.m_strProductDate.Set(serial.date);
    m_form.m_strCounter.Set(serial.counter);
    m_form.m_strSerialNumber.Set(serial.Text());
}

void CResetMotorFactory::ComposeSerial()
{
    const CheckedCounter counter = CheckCounter(m_form.m_strCounter.Get());
    if (counter.fault == CounterFault::None)
        return ShowSerial({.date = m_form.m_strProductDate.Get(), .counter = counter.value});

    ShowMessage(
        LoadString(counter.fault == CounterFault::TooLong ? IDS_COUNTER_TOO_LARGE : IDS_COUNTER_NOT_NUMBER));
    m_form.m_strCounter.Set(counter.value);
    m_form.m_strSerialNumber.Set(counter.value);
}

/// Only a value that is no number is worth a word: one too long just starts over.
void CResetMotorFactory::CheckRangeField(const CTextField& field, const StringResource& notANumber,
                                         CheckedCounter (*check)(const CText&))
{
    const CheckedCounter checked = check(field.Get());
    if (checked.fault == CounterFault::NotANumber)
        ShowMessage(LoadString(notANumber));
    field.Set(checked.value);
}

/// Without "Overwrite SN" the counter that is shown is the motor's own, and none of the device record's
/// business.
void CResetMotorFactory::KeepRange()
{
    if (m_bOverwriteSN)
        m_factoryData.SetDeviceRecord(m_strKFileName, m_form.Range());
}

void CResetMotorFactory::AdoptRange(const SerialRange& range)
{
    const CText start(range.start);
    m_form.ShowRange({.counter = start, .ending = CText(range.start + range.count), .starting = start});
    CheckRangeField(m_form.m_strEndingValue, IDS_ENDING_NOT_NUMBER, CheckRangeEnd);
    ComposeSerial();
    CheckRangeField(m_form.m_strStartingValue, IDS_STARTING_NOT_NUMBER);
    m_factoryData.SetDeviceRecord(m_strKFileName, m_form.Range());
    m_factoryData.SaveDeviceRecords();
}

/// The record's next serial number, or that its range is used up: a counter beyond it would make a serial
/// number that no motor can hold.
void CResetMotorFactory::ShowDeviceRecord()
{
    const CounterRange range = m_factoryData.GetDeviceRecord(m_strKFileName);
    const CText date = m_form.m_strProductDate.Get();
    m_form.ShowRange(range);
    // A counter that the file holds is checked as a typed one is.
    if (range.IsCounterInRange() && std::atoi(range.counter.CStr()) <= HighestCounter(date))
        return ComposeSerial();
    m_form.m_strCounter.Set({});
    m_form.m_strSerialNumber.Set(LoadString(IDS_RANGE_USED_UP));
}

} // namespace zenthra
