#include "setup_tool/tools.h"

#include "setup_tool/design/controller/controller_dst.h"
#include "setup_tool/design/hinf/hinf_design.h"
#include "setup_tool/design/stiffness/control_design_test_zt2.h"
#include "setup_tool/factory/remote/remote_session.h"
#include "setup_tool/factory/view/reset_motor_factory.h"
#include "setup_tool/parameters/browser/motor_browser.h"
#include "setup_tool/parameters/copy/copy_motor_dialog.h"

namespace zenthra {

ToolTable OmbrixTools()
{
    ToolTable tools = ShellTools();
    tools.Add<CMotorBrowser>(ViewKind::MotorBrowser);
    tools.Add<CCopyMotorDlg>(DialogKind::CopyMotor);
    tools.Add<CResetMotorFactory>(ViewKind::ResetMotor);
    tools.Add<CHinfDesign>(ViewKind::HinfDesign);
    tools.Add<CController_DST>(ViewKind::DesignDST);
    tools.Add<CControlDesignTest_ZT2>(ViewKind::DesignZT2);
    tools.remoteRelay = [] { return std::make_unique<CRemoteSession>(); };
    return tools;
}

} // namespace zenthra
