#include "setup_tool/shell/tool_table.h"

namespace zenthra {

ToolTable ShellTools()
{
    ToolTable tools;
    return tools;
}

} // namespace zenthra
