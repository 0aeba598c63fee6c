#include "setup_tool/shell/tool_table.h"

#include "setup_tool/shell/calculators/motion_calc_dialog.h"
#include "setup_tool/shell/calculators/speed_calc_dialog.h"
#include "setup_tool/shell/chart/motor_testing.h"
#include "setup_tool/shell/terminal/jog_dialog.h"
#include "setup_tool/shell/terminal/motor_view.h"
#include "setup_tool/shell/terminal/toolbox_dialog.h"

namespace zenthra {

ToolTable ShellTools()
{
    ToolTable tools;
    tools.Add<CMotorView>(ViewKind::Terminal);
    tools.Add<CMotorTesting>(ViewKind::MotionChart);
    tools.Add<CJogDlg>(DialogKind::Jog);
    tools.Add<CToolboxDlg>(DialogKind::Toolbox);
    tools.Add<CSpeedCalcDlg>(DialogKind::SpeedCalculator);
    tools.Add<CMotionCalcDlg>(DialogKind::MotionCalculator);
    return tools;
}

} // namespace zenthra
