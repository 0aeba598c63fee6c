/*
 * Formats rows of numbers as text and writes text to the standard streams.
 */
#include "setup_tool/design/numerics/printing.h"

#include "common/text/text.h"

#include <cstdio>

namespace zenthra {

std::string FormatRow(std::span<const double> values)
{
    std::string row;
    for (const double value : values)
        row += FormatText("%f ", value).Str();
    return row + "\r\n";
}

void WriteOutput(std::string_view text)
{
    // Written by length, since a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void WriteTrace([[maybe_unused]] std::string_view text)
{
#ifndef NDEBUG
    std::fwrite(text.data(), 1, text.size(), stderr);
#endif
}

} // namespace zenthra
