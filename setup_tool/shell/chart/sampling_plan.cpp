#include "setup_tool/shell/chart/sampling_plan.h"

#include "setup_tool/resources/strings/chart.h"

#include <charconv>

namespace zenthra {
namespace {

struct PolledType {
    Translatable name;
    const char* query;
};

struct StreamedType {
    Translatable name;
    /// The value of K66.
    int code;
};

constexpr PolledType kPolledTypes[] = {
    {IDS_DATA_NONE.text, nullptr},
    {IDS_DATA_POSITION.text, "?96.%d"},
    {IDS_DATA_SPEED.text, "?97.%d"},
    {IDS_DATA_TORQUE.text, "?98.%d"},
    {IDS_DATA_POSITION_ERROR.text, "?95.%d"},
    {OMBRIX_TEXT("chart", " Torque"), "?80.%d"},
};

constexpr StreamedType kStreamedTypes[kLastDataType + 1] = {
    {IDS_DATA_NONE.text, 0},           {IDS_DATA_TARGET_SPEED.text, 1}, {IDS_DATA_POSITION.text, 2},
    {IDS_DATA_SPEED.text, 3},          {IDS_DATA_TORQUE.text, 4},       {IDS_DATA_INTERNAL_POSITION.text, 5},
    {IDS_DATA_INTERNAL_SPEED.text, 6}, {IDS_DATA_TORQUE.text, 80},
};

/// Only the maker's own motors have the types from this one on.
constexpr int kFirstVendorType = 5;

int DataTypeCount(SamplingMethod method)
{
    return static_cast<int>(method == SamplingMethod::Polling ? std::size(kPolledTypes)
                                                              : std::size(kStreamedTypes));
}

bool CanSample(SamplingMethod method, std::int32_t type)
{
    return type > kNoDataType && type < DataTypeCount(method);
}

CText StreamingCodeLine(const Channel& channel)
{
    const bool streams = CanSample(SamplingMethod::Streaming, channel.type);
    return FormatText("K66.%d=%d\r\n", channel.motor, streams ? kStreamedTypes[channel.type].code : 0);
}

int OfferedTypeCount(SamplingMethod method, bool vendorMotor)
{
    return vendorMotor ? DataTypeCount(method) : kFirstVendorType;
}

/// The whole text, without the blanks around it, as a number of the given kind.
template <typename Number>
std::optional<Number> NumberOf(CText text)
{
    text.Trim();
    const char* const end = text.CStr() + text.GetLength();
    Number number{};
    const std::from_chars_result read = std::from_chars(text.CStr(), end, number);
    return read.ec == std::errc() && read.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

bool OffersDataType(SamplingMethod method, bool vendorMotor, std::int32_t type)
{
    return CanSample(method, type) && type < OfferedTypeCount(method, vendorMotor);
}

std::vector<CText> DataTypeItems(SamplingMethod method, bool vendorMotor)
{
    const bool polled = method == SamplingMethod::Polling;
    std::vector<CText> items(OfferedTypeCount(method, vendorMotor));
    for (int type = 0; type < std::ssize(items); ++type)
        items[type].Format("%d:%s", type,
                           LoadString(polled ? kPolledTypes[type].name : kStreamedTypes[type].name));
    return items;
}

std::int32_t DataTypeOfItem(CText item)
{
    return item.SplitAt(':').ToLong();
}

std::vector<Channel> ChartedChannels(const DataTypeTable& types, int motorCount, SamplingMethod method,
                                     bool vendorMotor)
{
    std::vector<Channel> channels;
    for (int motor = 1; motor <= motorCount; ++motor) {
        if (OffersDataType(method, vendorMotor, types.at(motor)))
            channels.push_back({motor, types[motor]});
    }
    return channels;
}

std::vector<SamplingPlan::Poll> SamplingPlan::Polls() const
{
    std::vector<Poll> polls;
    for (int id = kFirstPollId; const Channel& channel : channels) {
        if (CanSample(SamplingMethod::Polling, channel.type))
            polls.push_back({FormatText(kPolledTypes[channel.type].query, channel.motor), channel.motor, id});
        ++id;
    }
    return polls;
}

std::optional<std::int16_t> SamplingPlan::PollingTick() const
{
    const std::optional<double> time = NumberOf<double>(samplingTime);
    // Every second tick is a background turn, in which each query runs once.
    if (time && *time >= kShortestPollingTime && *time <= kLongestPollingTime)
        return static_cast<std::int16_t>(*time / 2);
    return std::nullopt;
}

std::optional<int> SamplingPlan::StreamingPeriod() const
{
    const std::optional<int> period = NumberOf<int>(samplingTime);
    if (period && *period >= kShortestStreamingTime && *period <= kLongestStreamingTime)
        return period;
    return std::nullopt;
}

CText SamplingPlan::StreamingText() const
{
    // X and Y start together, once both have their period.
    CText text;
    CText last;
    for (const Channel& channel : channels) {
        text += FormatText("K67.%d=%d\r\n", channel.motor, StreamingPeriod().value());
        (plot == PlotType::XY ? last : text) += StreamingCodeLine(channel);
    }
    return text + last;
}

CText StreamingOffText(int motorCount)
{
    CText text;
    for (int motor = 1; motor <= motorCount; ++motor)
        text += StreamingCodeLine({motor, kNoDataType});
    return text;
}

} // namespace zenthra
