#include "setup_tool/factory/records/serial_number.h"

#include "setup_tool/factory/records/lines.h"

#include <QDate>

#include <algorithm>
#include <cctype>

namespace zenthra {
namespace {

constexpr int kDateLength = 8;
constexpr int kParameterDigits = 5;

CText ZeroPadded(const CText& digits, int width)
{
    return CText(std::string(std::max(width - digits.GetLength(), 0), '0')) + digits;
}

} // namespace

SerialNumber SerialNumber::FromMotor(const SerialParameters& parameters)
{
    const CText k2 = ZeroPadded(CText(parameters.k2), kParameterDigits);
    const CText k19 = ZeroPadded(CText(parameters.k19), kParameterDigits);
    const bool holdsDayDigit = k19.GetLength() == kParameterDigits;
    const CText digits = k2.Left(k2.GetLength() - 3) + (holdsDayDigit ? k19[0] : '0') + k2.Right(3);
    return {.date = digits.Left(2) + '/' + digits.Mid(2, 2) + '/' + digits.Right(2),
            .counter = holdsDayDigit ? k19.Mid(1) : k19};
}

CText SerialNumber::Text() const
{
    const CText day =
        date.GetLength() < kDateLength ? CText() : date.Left(2) + date.Mid(3, 2) + date.Mid(6, 2);
    return day + PaddedCounter(counter);
}

CText SerialNumber::ToMotorLines() const
{
    if (date.GetLength() != kDateLength)
        return {};
    return "K2=" + date.Left(2) + date[4] + date.Right(2) + "\r\nK19=" + date[3] + PaddedCounter(counter) +
           "\r\n";
}

CText TodaysDate()
{
    return QDate::currentDate().toString("MM/dd/yy").toStdString();
}

CText PaddedCounter(const CText& counter)
{
    return ZeroPadded(counter, kCounterDigits);
}

CheckedCounter CheckCounter(const CText& typed)
{
    if (!IsAllDigits(typed))
        return {.value = "1", .fault = CounterFault::NotANumber};
    if (typed.GetLength() > kCounterDigits)
        return {.value = "1", .fault = CounterFault::TooLong};
    return {.value = typed == "0" ? CText("1") : typed};
}

CheckedCounter CheckRangeEnd(const CText& typed)
{
    if (IsAllDigits(typed) && typed.GetLength() == kCounterDigits + 1 &&
        typed.ToLong() == kHighestCounter + 1)
        return {.value = typed};
    return CheckCounter(typed);
}

std::int32_t HighestCounter(const CText& date)
{
    constexpr std::int32_t kHighestK19 = 32767;
    constexpr std::int32_t kDayDigitWeight = 10000;
    const int dayDigit =
        date.GetLength() > 3 && std::isdigit(static_cast<unsigned char>(date[3])) ? date[3] - '0' : 0;
    return std::min(kHighestCounter, kHighestK19 - dayDigit * kDayDigitWeight);
}

std::int32_t HighestStartingCounter(const CText& date)
{
    // On the 30th and 31st K19 starts with a 3, and it has 16 bits.
    return date[3] == '3' ? 2766 : kHighestCounter;
}

std::int32_t UsableCount(std::int32_t start, std::int32_t count)
{
    return std::clamp(kHighestCounter + 1 - start, 0, std::max(count, 0));
}

} // namespace zenthra
