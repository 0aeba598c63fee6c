#pragma once

// From a line as the client gave it to what is written, what is awaited, and for how long.

#include "common/text/text.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace zenthra {

/// A line as the motors want it, but for the line end.
CText NormaliseLine(CText line);

/// How long each part of the reply to a line may take. `usual` replaces the table's time for all lines but
/// the listing of a bank.
std::chrono::milliseconds ReplyTimeOut(CText line, std::optional<std::chrono::milliseconds> usual = {});

/// A wait text at work: two parts, with a "*" between them, that are looked for one after the other.
class CAwaitedReply {
public:
    /// `line` is normalised. A lone "*" stands for the reply that the line calls for.
    CAwaitedReply(const CText& line, const CText& wait, std::int32_t motor, std::int32_t model);

    /// Whether the wait was a lone "*", which stands for the reply that the line calls for.
    bool AwaitsTheLinesReply() const { return m_awaitsTheLinesReply; }
    /// Whether the exchange is over as soon as the line is written.
    bool AwaitsNothing() const { return m_first.GetLength() == 1; }
    bool HasValue() const { return m_first.GetLength() > 1; }

    bool FindFirstPart(const CText& reply);
    bool FindSecondPart(const CText& reply);
    /// Whether the reply holds more than the motors' echo of the line, or the beginning of it.
    bool IsAnswer(const CText& reply) const;

    /// The number between the two parts; 0 when there is none.
    std::int32_t Value(CText reply) const;

private:
    CText m_echo;
    CText m_first;
    CText m_second;
    bool m_hexadecimal;
    bool m_firstIsEcho;
    bool m_awaitsTheLinesReply = false;
};

} // namespace zenthra
