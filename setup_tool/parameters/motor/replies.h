#pragma once

// Taking a motor's dumps and listings apart. Line ends are CR LF.

#include "setup_tool/parameters/motor/motor_data.h"

namespace zenthra {

/// What follows each "=", from the first `letter` on. Before that there may be the rest of an earlier dump,
/// and at the end a value that was cut off; neither counts.
std::vector<CText> DumpedValues(CText dump, char letter);

/// The line that ends the listing of one program.
CText ListingEnd(int motor);

/// Whether the reply to "?1000" has reached its last line.
bool HasBothTotals(CText listing);

/// The first `count` programs of one kind in the reply to "?1000". One that is not listed is empty.
std::vector<CText> SplitListing(CText listing, ProgramKind kind, int count, int motor);

} // namespace zenthra
