#pragma once

// How a line names the motor that it is meant for.

#include "common/text/text.h"

namespace zenthra {

/// `line` with every statement that names no motor made to name `motor`: "]\r|1\r\n" becomes "].2\r|1.2\r\n",
/// and "K37=23" becomes "K37.2=23". A statement is what stands between commas and line ends; it names a motor
/// when a "." comes before its "=", as in "P.1=0" or in ".1" alone. Statements that name a motor keep it, and
/// the count of motors on the line ("%84") names none. Separators, line ends and blanks stay as they were.
/// The steps of a bank or a ladder program are no statements: they go as they stand behind a header that
/// names the motor, since a ".n" among them would be stored as part of a step or end the program.
CText AddressLine(const CText& line, int motor);

} // namespace zenthra
