#include "setup_tool/factory/remote/records.h"

namespace zenthra {
namespace {

struct ChatEscape {
    std::string_view plain;
    std::string_view token;
};

constexpr ChatEscape kChatEscapes[] = {
    {"%", "_percent"}, {">", "_next"}, {"<", "_prev"}, {"|", "_bar"}, {"+", "_plus"}, {"\r", "_return"},
};

/// Leaves "*", the line feed, to the caller.
CText UndoTokens(CText text)
{
    for (const ChatEscape& escape : kChatEscapes)
        text.Replace(escape.token, escape.plain);
    return text;
}

/// The last place up to `limit` that lies neither inside a UTF-8 character nor inside an escape.
int WholeCharacters(const CText& text, int limit)
{
    for (const ChatEscape& escape : kChatEscapes) {
        const int start = static_cast<int>(text.Str().rfind(escape.token, limit - 1));
        if (start > 0 && start + std::ssize(escape.token) > limit)
            return start;
    }
    int end = limit;
    while (end > 0 && (text[end] & 0xC0) == 0x80)
        --end;
    return end > 0 ? end : limit;
}

CText TakePiece(RemoteRecord& record, int room)
{
    const CText text = record.payload;
    const auto take = [&](int length, int dropped) {
        record.payload = text.Mid(length + dropped);
        return text.Left(length);
    };
    if (record.type == kCommandRecord) {
        if (const auto end = text.Str().find_last_of("\r\n", room - 1); end != std::string::npos)
            return take(static_cast<int>(end) + 1, 0);
        const bool lineEndsHere = text[room] == '\r' || text[room] == '\n';
        if (const auto comma = text.Str().rfind(',', room); comma != std::string::npos && !lineEndsHere)
            return take(static_cast<int>(comma), 1);
    }
    return take(WholeCharacters(text, room), 0);
}

} // namespace

RemoteRecord ReadRecord(RecordTable table, const CText& text)
{
    const bool unmarked = table == RecordTable::Received && (text[0] < '0' || text[0] > '9');
    return {.type = unmarked ? kChartPointsRecord : RecordType{table, text[0]}, .payload = text.Mid(2)};
}

CText EscapeChat(CText text)
{
    for (const ChatEscape& escape : kChatEscapes)
        text.Replace(escape.plain, escape.token);
    text.Replace("\n", "*");
    return text;
}

CText UnescapeChat(CText text)
{
    text.Replace("*", "\n");
    return UndoTokens(std::move(text));
}

CText TextOf(const RemoteRecord& record)
{
    CText text = record.payload;
    if (record.type.table == RecordTable::Sent) {
        // Nobody escapes a command, so a "*" in it is the user's own.
        text = record.type == kCommandRecord ? UndoTokens(text) : UnescapeChat(text);
        text.Trim();
        return text;
    }

    text.Replace("*", "");
    if (record.type == kMotorTextRecord) {
        text.Replace("/", "\r\n");
        text.Replace("&#16", "A");
    } else {
        text.Replace("_return", "\r\n");
        text = UndoTokens(text);
    }
    return text;
}

std::vector<CText> CutPayload(const RemoteRecord& record, int room)
{
    std::vector<CText> pieces;
    RemoteRecord rest = record;
    while (rest.payload.GetLength() > room)
        pieces.push_back(TakePiece(rest, room));
    pieces.push_back(rest.payload);
    return pieces;
}

} // namespace zenthra
