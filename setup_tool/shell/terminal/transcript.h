#pragma once

// The terminal's record of a conversation with the motors.

#include "common/text/text.h"

#include <filesystem>

class QDateTime;

namespace zenthra {

/// The time, what was sent and what was answered, under headings in the language in force.
CText ComposeTranscript(const QDateTime& time, const CText& sent, const CText& response);

/// Writes every line feed as CR LF, so the lines of a saved transcript end in CR CR LF.
[[nodiscard]] bool WriteTranscript(const std::filesystem::path& path, CText transcript);

} // namespace zenthra
