#pragma once

// Taking a motor's dumps and listings apart. Line ends are CR LF.

#include "setup_tool/parameters/motor/motor_data.h"

namespace zenthra {

/// A table's values, in the order in which they came. Those of other tables do not count, nor does a report
/// that a motor made meanwhile, nor a value at the end that was cut off. None when a line was lost between
/// them.
std::vector<CText> DumpedValues(CText dump, TableId table);

/// Less the status reports that moving motors put in, which would pass for steps.
CText WithoutStatusReports(CText listing);

/// The line that ends the listing of one program.
CText ListingEnd(int motor);

/// Whether the reply to "?1000" has reached its last line, the "END" behind the totals of the banks and of
/// the ladder programs. An "END" alone may be a step of the last program.
bool HasBothTotals(CText listing);

/// Whether the reply to "?1000" lost none of its lines: each of the first `count` programs of either kind has
/// its header, and the steps of each kind add up to its total.
bool ListsEveryProgram(const CText& listing, int count, int motor);

/// The first `count` programs of one kind in the reply to "?1000". One that is not listed is empty.
std::vector<CText> SplitListing(CText listing, ProgramKind kind, int count, int motor);

} // namespace zenthra
