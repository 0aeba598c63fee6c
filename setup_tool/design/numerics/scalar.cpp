/*
 * Writes a diagnostic text to the output and ends it with CR LF.
 */
#include "setup_tool/design/numerics/scalar.h"

#include "setup_tool/design/numerics/printing.h"

namespace zenthra {

void ReportNumericError(std::string_view text)
{
    WriteOutput(text);
    WriteOutput("\r\n");
}

} // namespace zenthra
