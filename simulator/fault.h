#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace zenthra::sim {

enum class FaultKind {
    Silent,          ///< The line is neither heard nor echoed.
    Unanswered,      ///< The line is echoed and carried out, but its answer is lost.
    CutShort,        ///< Only the first `keep` bytes of the answer follow the echo.
    Garble,          ///< Echo and answer arrive as noise.
    Answer,          ///< `text` follows the echo in place of the answer.
    RefuseWrite,     ///< Parameters and programs stay as they are; passwords and queries still work.
    Late,            ///< Echo and answer come after `delay`.
    ByteAtATime,     ///< Echo and answer come a byte every `delay`.
    Restart,         ///< The power fails and returns instead.
    Unplug,          ///< The COM port vanishes instead.
    CloseConnection, ///< The device server hangs up instead.
};

enum class FaultSpan {
    EachMatch,  ///< Every matching line.
    Once,       ///< The first matching line.
    FromThenOn, ///< The first matching line and all lines after it. Silent also ends the motors' own reports.
};

/// Something that goes wrong when a line arrives.
///
///     rig.Inject({.kind = FaultKind::Silent, .at = "K42=", .span = FaultSpan::FromThenOn});
struct Fault {
    FaultKind kind = FaultKind::Silent;
    std::string at; ///< Lines that contain this match, in either case. Empty matches all.
    int skip = 0;   ///< How many matching lines pass unharmed first.
    FaultSpan span = FaultSpan::EachMatch;
    std::chrono::milliseconds delay{2};
    std::optional<std::size_t> keep; ///< Half of the answer unless given.
    std::string text;
};

} // namespace zenthra::sim
