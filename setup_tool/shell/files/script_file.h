#pragma once

#include "common/text/text.h"
#include "platform/prompt.h"

#include <optional>

namespace zenthra {

/// Asks the user for a ZTL file and returns its text, which ends at its first zero byte. Nothing when the
/// user cancels, and, after a message, when the file cannot be read.
std::optional<CText> OpenScript(const FilePrompt& prompt);

} // namespace zenthra
