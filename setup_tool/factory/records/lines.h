#pragma once

#include "common/text/text.h"

#include <vector>

namespace zenthra {

/// The trimmed pieces of a text between any of the separators, less the empty ones.
std::vector<CText> SplitAndTrim(std::string_view text, std::string_view separators);

inline std::vector<CText> NonBlankLines(std::string_view text)
{
    return SplitAndTrim(text, "\r\n");
}

/// The fields of a motor's listing or of a K file.
inline std::vector<CText> NonBlankFields(std::string_view text)
{
    return SplitAndTrim(text, ",\r\n");
}

/// The lines of a text as they stand, each with its line end, whether CR LF, CR or LF ends it.
std::vector<CText> LinesWithEnds(std::string_view text);

/// A text to which a line is to be added ends with a line end, or is empty.
bool EndsLine(std::string_view text);

/// Nothing but digits; also true of the empty text.
bool IsAllDigits(std::string_view text);

} // namespace zenthra
