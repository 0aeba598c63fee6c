#include "setup_tool/shell/tool_table.h"

#include "setup_tool/shell/terminal/jog_dialog.h"
#include "setup_tool/shell/terminal/motor_view.h"
#include "setup_tool/shell/terminal/toolbox_dialog.h"

namespace zenthra {

ToolTable ShellTools()
{
    ToolTable tools;
    tools.Add<CMotorView>(ViewKind::Terminal);
    tools.Add<CJogDlg>(DialogKind::Jog);
    tools.Add<CToolboxDlg>(DialogKind::Toolbox);
    return tools;
}

} // namespace zenthra
