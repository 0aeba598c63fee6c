#pragma once

// What the motion chart can sample, and the ZTL that a choice of it takes.

#include "common/text/text.h"

#include <array>
#include <optional>
#include <vector>

namespace zenthra {

enum class SamplingMethod { Polling, Streaming };
enum class PlotType { TimeHistory, XY };

inline constexpr int kMostChartedMotors = 16;

/// A data type is the place of an item in the list of a sampling method.
inline constexpr std::int32_t kNoDataType = 0;
inline constexpr std::int32_t kLastDataType = 7;
/// By motor number; entry 0 belongs to no motor.
using DataTypeTable = std::array<std::int32_t, kMostChartedMotors + 1>;

/// "0:No Action", "1:RealPos" and so on, in the language in force.
std::vector<CText> DataTypeItems(SamplingMethod method, bool vendorMotor);
std::int32_t DataTypeOfItem(CText item);

/// One quantity of one motor.
struct Channel {
    int motor = 0;
    std::int32_t type = kNoDataType;
};

/// Whether the lists of the motor offer the type, which must not be sent to a motor that does not.
bool OffersDataType(SamplingMethod method, bool vendorMotor, std::int32_t type);

/// The lines of a time history: the motors whose type the method can sample, in increasing order.
std::vector<Channel> ChartedChannels(const DataTypeTable& types, int motorCount, SamplingMethod method,
                                     bool vendorMotor);

struct SamplingPlan {
    static constexpr int kShortestPollingTime = 2;
    static constexpr int kLongestPollingTime = 2 * INT16_MAX;
    /// What the motors take as their streaming period, K67.
    static constexpr int kShortestStreamingTime = 3;
    static constexpr int kLongestStreamingTime = 30000;

    struct Poll {
        CText query;
        int motor;
        /// Both the result slot and the message identifier.
        int id;
    };

    std::vector<Poll> Polls() const;
    /// The scheduler's tick in milliseconds; nothing when the sampling time cannot be polled at.
    std::optional<std::int16_t> PollingTick() const;
    /// The motors' period in milliseconds; nothing when they would not take the sampling time.
    std::optional<int> StreamingPeriod() const;
    CText StreamingText() const;

    SamplingMethod method = SamplingMethod::Polling;
    PlotType plot = PlotType::TimeHistory;
    /// In milliseconds, as typed.
    CText samplingTime;
    /// The lines of a time history, or X and Y.
    std::vector<Channel> channels;
};

/// The identifier of the first channel's query. Those of the others follow.
inline constexpr int kFirstPollId = 100;

CText StreamingOffText(int motorCount);

} // namespace zenthra
