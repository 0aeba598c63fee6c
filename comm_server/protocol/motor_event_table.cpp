#include "comm_server/protocol/motor_event_table.h"

#include "interfaces/comm_port.h"

#include <algorithm>

namespace zenthra {
namespace {

/// The index is the event. The order decides between two keywords in one field.
// clang-format off
constexpr std::string_view kKeywords[CMotorEventTable::kEventCount] = {
    "Start", "Ux",    "IN",      "OUT1", "OUT2",    "ID",   "End!",    "Origin", "Enable",  "Disable",
    "Stop",  "Pause", "NoMatch", "\r\n", "NoMatch", "Mx",   "Freq",    "Iq1",    "Amp",     "Iq0",
    "Px",    "End",   "DBGS",    "DBGE", "OUT3",    "OUT4", "NoMatch", "GC",     "MD",      "CKD",
    "OUT",   "OP",    "DoP",     "DoT",  "exec",    "Info", "Saved",   "PSL",    "NoMatch", "*1",
};
// clang-format on

struct StatusWord {
    std::int32_t event;
    std::int32_t word;
};

constexpr StatusWord kReportedWords[] = {
    {MotorEvent::Status, 7}, {MotorEvent::Input, 8}, {MotorEvent::Outputs, 9}, {MotorEvent::OP, 10}};

constexpr std::int32_t kFirstInfoWord = 11;
constexpr std::size_t kInfoWords = 12;
constexpr std::size_t kLongestUnread = 1000;

struct Field {
    std::string_view text;
    bool endsLine;
};

/// Nothing while the field lacks its end.
std::optional<Field> TakeField(std::string_view& text)
{
    const std::size_t end = text.find_first_of(",\r");
    if (end == std::string_view::npos)
        return std::nullopt;
    const Field field{text.substr(0, end), text[end] == '\r'};
    text.remove_prefix(end + 1);
    return field;
}

std::optional<std::int32_t> Recognise(const CText& field)
{
    CText head = field.Str().substr(0, field.Str().find('.'));
    head.TrimLeft();
    if (head.IsNumber())
        return MotorEvent::Sample;
    const auto* keyword = std::ranges::find_if(kKeywords, [&](auto text) { return field.Contains(text); });
    if (keyword == std::end(kKeywords))
        return std::nullopt;
    return static_cast<std::int32_t>(keyword - std::begin(kKeywords));
}

CText Behind(CText text, std::string_view keyword)
{
    text.SplitAt(keyword);
    return text;
}

/// "value.motor"
CMotorEventMessage DecodeSample(std::int32_t event, CText text)
{
    CText value = text.SplitAt('.');
    value.Trim();
    return {event, text.ToLong(), value.ToLong()};
}

/// "motor=value"
CMotorEventMessage DecodeReport(std::int32_t event, const CText& text)
{
    const CText motor = text.Left(text.Left(2).IsNumber() ? 2 : 1);
    CText value = Behind(text, "=");
    value.Trim();
    CMotorEventMessage message{event, motor.IsEmpty() ? 1 : motor.ToInt(),
                               event == MotorEvent::Input ? value.HexToInt() : value.ToLong()};
    if (const auto* row = std::ranges::find(kReportedWords, event, &StatusWord::event);
        row != std::end(kReportedWords)) {
        message.firstWord = row->word;
        message.words = {message.value};
    }
    return message;
}

/// "word.motor=value"; the value stays in `text`.
CMotorEventMessage DecodePsl(CText& text)
{
    const std::int32_t word = text.SplitAt('.').ToLong();
    const std::int32_t motor = text.SplitAt('=').ToLong();
    return {MotorEvent::PSL, motor, text.ToLong(), kFirstInfoWord, {word, text.ToLong()}};
}

/// "count=word word word"
CMotorEventMessage DecodeMd(CText text)
{
    constexpr std::int32_t kHighestCount = 10;
    constexpr std::int32_t kKeptWords = 3;
    CMotorEventMessage message{MotorEvent::MD, 1, std::min(text.SplitAt('=').ToLong(), kHighestCount), 1};
    for (std::int32_t word = 0; word < std::min(message.value, kKeptWords); ++word) {
        text.Trim();
        message.words.push_back(text.SplitAt(' ').ToLong());
    }
    return message;
}

/// "=motor,word,word...", of which only the motor is in the first field. Nothing until all has come.
std::optional<CMotorEventMessage> DecodeInfo(const CText& text, bool endsLine, std::string_view& following)
{
    const std::int32_t motor = Behind(text, "=").ToLong();
    CMotorEventMessage message{MotorEvent::Info, motor, 0, kFirstInfoWord, {motor}};
    while (!endsLine && message.words.size() < kInfoWords) {
        const std::optional<Field> field = TakeField(following);
        if (!field)
            return std::nullopt;
        message.words.push_back(CText(field->text).ToLong());
        endsLine = field->endsLine;
    }
    message.words.resize(kInfoWords);
    return message;
}

} // namespace

MotorEvents CMotorEventTable::Process(std::string_view received, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    MotorEvents events = TakeOverdue(now);
    m_unread += received;
    std::string_view unread = m_unread;
    for (std::string_view rest = unread; ReadField(rest, events);)
        unread = rest;
    KeepTheEndOf(unread);
    return events;
}

void CMotorEventTable::Defer(std::string_view received)
{
    const std::lock_guard lock(m_mutex);
    m_unread += received;
    KeepTheEndOf(m_unread);
}

/// `unread` is the end of m_unread.
void CMotorEventTable::KeepTheEndOf(std::string_view unread)
{
    m_unread.erase(0, m_unread.size() - std::min(unread.size(), kLongestUnread));
}

bool CMotorEventTable::RegisterDeadline(std::int32_t event, std::int32_t motor, Clock::time_point deadline)
{
    if (event < 0 || event >= kEventCount)
        return false;
    const std::lock_guard lock(m_mutex);
    m_registrations[event] = Registration{motor, deadline};
    return true;
}

MotorEvents CMotorEventTable::TakeOverdue(Clock::time_point now)
{
    MotorEvents events;
    for (std::int32_t event = 0; event < kEventCount; ++event) {
        std::optional<Registration>& registration = m_registrations[event];
        if (registration && registration->deadline < now) {
            events.push_back({event, registration->motor, kEventMissed});
            registration.reset();
        }
    }
    return events;
}

/// False when the text does not hold a whole message yet.
bool CMotorEventTable::ReadField(std::string_view& text, MotorEvents& events)
{
    const std::optional<Field> raw = TakeField(text);
    if (!raw)
        return false;
    CText field = raw->text;
    field.RemoveChar(' ');
    const std::optional<std::int32_t> event = Recognise(field);
    if (!event)
        return true;

    const std::string_view keyword = kKeywords[*event];
    switch (*event) {
    case MotorEvent::Sample: events.push_back(DecodeSample(*event, field)); break;
    case MotorEvent::DoP:
    case MotorEvent::DoT:
    case MotorEvent::Exec: events.push_back(DecodeSample(*event, Behind(raw->text, keyword))); break;
    case MotorEvent::MD: events.push_back(DecodeMd(Behind(raw->text, keyword))); break;
    case MotorEvent::PowerOn:
        field.SplitAt(keyword);
        m_model = Behind(field, "CM").ToLong();
        events.push_back(DecodeReport(*event, field));
        break;
    case MotorEvent::PSL:
        field.SplitAt(keyword);
        events.push_back(DecodePsl(field));
        events.push_back(DecodeReport(*event, field));
        break;
    case MotorEvent::Info: {
        std::optional<CMotorEventMessage> info = DecodeInfo(Behind(field, keyword), raw->endsLine, text);
        if (!info)
            return false;
        events.push_back(std::move(*info));
        break;
    }
    default: events.push_back(DecodeReport(*event, Behind(field, keyword).Mid(1)));
    }
    m_registrations[*event].reset();
    return true;
}

} // namespace zenthra
