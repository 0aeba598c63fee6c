#include "setup_tool/tools.h"

#include "setup_tool/factory/view/reset_motor_factory.h"

namespace zenthra {

ToolTable OmbrixTools()
{
    ToolTable tools = ShellTools();
    tools.Add<CResetMotorFactory>(ViewKind::ResetMotor);
    return tools;
}

} // namespace zenthra
