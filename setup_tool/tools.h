#pragma once

#include "setup_tool/shell/tool_table.h"

namespace zenthra {

/// The shell's windows, and those of the engineering tools that stand on it.
ToolTable OmbrixTools();

} // namespace zenthra
