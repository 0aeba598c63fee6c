#include "setup_tool/tools.h"

namespace zenthra {

ToolTable OmbrixTools()
{
    ToolTable tools = ShellTools();
    return tools;
}

} // namespace zenthra
