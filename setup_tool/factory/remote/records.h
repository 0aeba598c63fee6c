#pragma once

// What the parties of a remote help session leave for each other in the web database: a digit, a comma and a
// payload. docs/formats/remote.md describes them.

#include "common/text/text.h"

#include <vector>

namespace zenthra {

/// Sent records travel towards a motor, received ones come back from it.
enum class RecordTable { Sent, Received };

struct RecordType {
    RecordTable table;
    char digit;

    bool operator==(const RecordType&) const = default;
};

inline constexpr RecordType kSentChatRecord{RecordTable::Sent, '0'};
inline constexpr RecordType kCommandRecord{RecordTable::Sent, '1'};
inline constexpr RecordType kChartPointsRecord{RecordTable::Received, '0'};
inline constexpr RecordType kMotorTextRecord{RecordTable::Received, '1'};
inline constexpr RecordType kMotorEventsRecord{RecordTable::Received, '2'};
inline constexpr RecordType kReceivedChatRecord{RecordTable::Received, '3'};

struct RemoteRecord {
    RecordType type;
    CText payload;
};

/// A received record that does not begin with a digit counts as chart points.
RemoteRecord ReadRecord(RecordTable table, const CText& text);

CText EscapeChat(CText text);
CText UnescapeChat(CText text);

/// What a record of chat, of a command or of motor text says, with CR LF for line ends.
CText TextOf(const RemoteRecord& record);

/// The payload in pieces of `room` bytes at most. No piece ends inside a character or an escape, and commands
/// are parted between lines, or else at a comma, where there is one: the other side runs each piece.
std::vector<CText> CutPayload(const RemoteRecord& record, int room);

} // namespace zenthra
