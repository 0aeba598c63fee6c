#include "setup_tool/shell/frame/main_tool_bar.h"

#include "setup_tool/shell/frame/command_actions.h"
#include "setup_tool/shell/frame/tool_bar_icons.h"

#include <QAction>

namespace zenthra {
namespace {

struct ToolBarButton {
    Command command;
    ToolPicture picture;
    bool endsGroup = false;
};

constexpr ToolBarButton kToolBarButtons[] = {
    {Command::EditCut, ToolPicture::Cut},
    {Command::EditCopy, ToolPicture::Copy},
    {Command::EditPaste, ToolPicture::Paste, true},
    {Command::CommSettings, ToolPicture::Settings},
    {Command::ToolCom1, ToolPicture::Com1},
    {Command::ToolCom2, ToolPicture::Com2, true},
    {Command::ToolCom3, ToolPicture::Com3, true},
    {Command::ToolCom4, ToolPicture::Com4},
    {Command::ToolCom5, ToolPicture::Com5},
    {Command::ToolCom6, ToolPicture::Com6, true},
    {Command::ToolClosePort, ToolPicture::ClosePort, true},
    {Command::ToolTerminal, ToolPicture::Terminal},
    {Command::MotorBrowser, ToolPicture::Browser},
    {Command::ToolJog, ToolPicture::Jog},
    {Command::ToolMotionChart, ToolPicture::Chart, true},
    {Command::ToolResetMotor, ToolPicture::Reset},
    {Command::ToolHinfDesign, ToolPicture::HinfDesign},
    {Command::ToolDesignTest, ToolPicture::Response},
};

} // namespace

CMainToolBar::CMainToolBar(CCommandActions& actions, QWidget* parent) : QToolBar(parent), m_actions(actions)
{
    setObjectName("toolBar");
    setIconSize({kToolIconSize, kToolIconSize});
    for (const ToolBarButton& button : kToolBarButtons) {
        QAction& action = actions.Action(button.command);
        action.setIcon(ToolIcon(button.picture, devicePixelRatioF()));
        addAction(&action);
        if (button.endsGroup)
            m_lastSeparator = addSeparator();
    }
}

void CMainToolBar::ShowVariantButtons(bool vendorMotor)
{
    m_lastSeparator->setVisible(vendorMotor);
    m_actions.Action(Command::ToolResetMotor).setVisible(vendorMotor);
    m_actions.Action(Command::ToolHinfDesign).setVisible(vendorMotor);
    m_actions.Action(Command::ToolDesignTest).setVisible(!vendorMotor);
}

} // namespace zenthra
