#pragma once

#include "common/text/text.h"

namespace zenthra {

inline constexpr int kCounterDigits = 4;
/// A serial number has room for no higher one.
inline constexpr std::int32_t kHighestCounter = 9999;

/// A serial number as a motor holds it. K2 is month, second digit of the day and year; K19 is the first digit
/// of the day and the counter.
struct SerialParameters {
    std::int32_t k2 = 0;
    std::int32_t k19 = 0;

    bool operator==(const SerialParameters&) const = default;
};

/// What a motor holds until it is given a serial number.
inline constexpr SerialParameters kNoSerialNumber{.k2 = 2062, .k19 = 1000};

struct SerialNumber {
    /// "MM/DD/YY"
    CText date;
    CText counter;

    static SerialNumber FromMotor(const SerialParameters& parameters);

    /// "MMDDYYCCCC"
    CText Text() const;
    /// The lines that set K2 and K19; empty when the date is not one.
    CText ToMotorLines() const;
};

/// Today's local date as a production date.
CText TodaysDate();

CText PaddedCounter(const CText& counter);

enum class CounterFault { None, NotANumber, TooLong };

/// A typed counter, or a starting or ending value, as its field is to show it.
struct CheckedCounter {
    /// "1" in place of "0" and of anything that is no counter of at most four digits.
    CText value;
    CounterFault fault = CounterFault::None;
};

CheckedCounter CheckCounter(const CText& typed);
/// An ending value, which may lie one past the highest counter.
CheckedCounter CheckRangeEnd(const CText& typed);

/// The highest counter that K19 can hold on a date: the first digit of the day goes in front of it.
std::int32_t HighestCounter(const CText& date);

/// The highest counter with which a range may start on a date.
std::int32_t HighestStartingCounter(const CText& date);

/// How many of `count` counters from `start` on a serial number can hold.
std::int32_t UsableCount(std::int32_t start, std::int32_t count);

} // namespace zenthra
