#include "setup_tool/factory/remote/record_player.h"

#include "interfaces/motor_event.h"
#include "setup_tool/resources/strings/remote.h"
#include "setup_tool/shell/terminal/motor_view.h"

#include <optional>

namespace zenthra {
namespace {

std::optional<std::int32_t> TakeEndedNumber(CText& text, char end)
{
    const bool ended = text.Contains(end);
    const CText number = text.SplitAt(end);
    return ended ? std::optional(number.DecimalToInt()) : std::nullopt;
}

/// The next item, with its end. When only a part of one is left, that stays and also becomes the carry.
std::optional<CText> TakeEndedItem(CText& payload, char end, CText& carry)
{
    if (payload.Contains(end))
        return std::exchange(carry, {}) + payload.SplitAt(end) + end;
    if (!payload.IsEmpty())
        carry = payload;
    return std::nullopt;
}

} // namespace

void CRecordPlayer::Play(const RemoteRecord& record, const CEventTargetHandle& view)
{
    PlayRecord(record, view);
    // While another view is shown the text waits for the terminal, which would keep only its end. Bytes are
    // not characters, so more is kept than that, from the start of a line where one starts soon enough, or
    // else from the start of a character.
    constexpr std::size_t kMostWaiting = 4 * kResponseLimit;
    constexpr std::size_t kLineStartWithin = kResponseLimit;
    if (m_remoteText->Str().size() > kMostWaiting) {
        const std::string_view text = m_remoteText->Str();
        std::size_t first = text.size() - kMostWaiting;
        const std::size_t lineEnd = text.find('\n', first);
        if (lineEnd != std::string_view::npos && lineEnd < first + kLineStartWithin) {
            first = lineEnd + 1;
        } else {
            while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80)
                ++first;
        }
        *m_remoteText = CText(text.substr(first));
    }
}

void CRecordPlayer::PlayRecord(const RemoteRecord& record, const CEventTargetHandle& view)
{
    if (record.type == kMotorTextRecord) {
        *m_remoteText += TextOf(record);
        view.Send(&IEventTarget::OnCommReceived);
    } else if (record.type == kChartPointsRecord) {
        PlayChartPoints(record.payload, view);
    } else if (record.type == kMotorEventsRecord) {
        const int shown = m_remoteText->GetLength();
        PlayEvents(record.payload);
        if (m_remoteText->GetLength() != shown)
            view.Send(&IEventTarget::OnCommReceived);
    }
}

void CRecordPlayer::PlayChartPoints(CText payload, const CEventTargetHandle& view)
{
    while (std::optional<CText> item = TakeEndedItem(payload, '/', m_strChartCarry)) {
        const std::optional<std::int32_t> x = TakeEndedNumber(*item, ',');
        const std::optional<std::int32_t> y = TakeEndedNumber(*item, ',');
        if (!x || !y)
            continue;
        AppendRest(*item);
        view.Send(&IEventTarget::OnCommResult, *x, *y);
    }
}

void CRecordPlayer::PlayEvents(CText payload)
{
    const std::optional<std::int32_t> event = TakeEndedNumber(payload, '/');
    if (event == MotorEvent::Sample) {
        PlaySamples(payload);
    } else if (const std::optional<std::int32_t> motor = TakeEndedNumber(payload, '/'); event && motor) {
        AppendEvent(*event, *motor, payload.DecimalToInt());
        AppendRest(payload);
    }
}

void CRecordPlayer::PlaySamples(CText payload)
{
    while (std::optional<CText> item = TakeEndedItem(payload, '`', m_strEventCarry)) {
        const std::optional<std::int32_t> event = TakeEndedNumber(*item, '/');
        const std::optional<std::int32_t> motor = TakeEndedNumber(*item, '/');
        if (event && motor)
            AppendEvent(*event, *motor, item->DecimalToInt());
    }
    AppendRest(payload);
}

void CRecordPlayer::AppendEvent(std::int32_t event, std::int32_t motor, std::int32_t value)
{
    *m_remoteText += FormatString(IDS_REMOTE_PARTY_EVENT, motor, event, value);
}

void CRecordPlayer::AppendRest(CText rest)
{
    rest.Replace("/", "\r\n");
    *m_remoteText += rest;
}

} // namespace zenthra
