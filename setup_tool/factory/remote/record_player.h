#pragma once

#include "setup_tool/factory/remote/records.h"
#include "setup_tool/shell/event_target.h"

namespace zenthra {

/// Replays the other party's motor text, chart points and motor events to a view. An item that one record
/// leaves unfinished is completed by the next of its type; an item that lacks a number is skipped. The other
/// party's motor events are shown as text, never handed to the view as events: a view acts on those (a
/// power-on makes the browser drop its edits), and they are not this side's motors.
class CRecordPlayer {
public:
    /// The text that the records carry is appended to `remoteText` before the view is told.
    explicit CRecordPlayer(CText& remoteText) : m_remoteText(&remoteText) {}

    void Play(const RemoteRecord& record, const CEventTargetHandle& view);

private:
    void PlayRecord(const RemoteRecord& record, const CEventTargetHandle& view);
    void PlayChartPoints(CText payload, const CEventTargetHandle& view);
    void PlayEvents(CText payload);
    void PlaySamples(CText payload);
    void AppendEvent(std::int32_t event, std::int32_t motor, std::int32_t value);
    void AppendRest(CText rest);

    CText* m_remoteText;
    CText m_strChartCarry;
    CText m_strEventCarry;
};

} // namespace zenthra
