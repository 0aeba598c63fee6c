#include "setup_tool/shell/frame/command_actions.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/shell.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace zenthra {
namespace {

struct Accelerator {
    QKeyCombination key;
    Command command;
};

/// These are the keys, whatever the menu items say.
constexpr Accelerator kAccelerators[] = {
    {Qt::CTRL | Qt::Key_0, Command::OpenUsb},
    {Qt::CTRL | Qt::Key_1, Command::OpenCom1},
    {Qt::CTRL | Qt::Key_2, Command::OpenCom2},
    {Qt::CTRL | Qt::Key_3, Command::OpenCom3},
    {Qt::CTRL | Qt::Key_4, Command::OpenCom4},
    {Qt::CTRL | Qt::Key_5, Command::OpenCom5},
    {Qt::CTRL | Qt::Key_6, Command::OpenCom6},
    {Qt::CTRL | Qt::Key_B, Command::MotorBrowser},
    {Qt::CTRL | Qt::Key_G, Command::MotionChart},
    {Qt::CTRL | Qt::Key_J, Command::Jog},
    {Qt::CTRL | Qt::Key_O, Command::DataLog},
    {Qt::CTRL | Qt::Key_Q, Command::ClosePort},
    {Qt::CTRL | Qt::Key_R, Command::DesignTest},
    {Qt::CTRL | Qt::Key_T, Command::Terminal},
    {Qt::ALT | Qt::Key_S, Command::Send},
    {Qt::CTRL | Qt::Key_C, Command::EditCopy},
    {Qt::CTRL | Qt::Key_Insert, Command::EditCopy},
    {Qt::CTRL | Qt::Key_X, Command::EditCut},
    {Qt::SHIFT | Qt::Key_Delete, Command::EditCut},
    {Qt::CTRL | Qt::Key_V, Command::EditPaste},
    {Qt::SHIFT | Qt::Key_Insert, Command::EditPaste},
    {Qt::CTRL | Qt::Key_Z, Command::EditUndo},
    {Qt::ALT | Qt::Key_Backspace, Command::EditUndo},
};

struct CommandPrompt {
    Command command;
    StringResource text;
    int port = 0;
};

constexpr CommandPrompt kCommandPrompts[] = {
    {Command::ToolCom1, IDS_PROMPT_TOOL_COM, 1},
    {Command::ToolCom2, IDS_PROMPT_TOOL_COM, 2},
    {Command::ToolCom3, IDS_PROMPT_TOOL_COM, 3},
    {Command::ToolCom4, IDS_PROMPT_TOOL_COM, 4},
    {Command::ToolCom5, IDS_PROMPT_TOOL_COM, 5},
    {Command::ToolCom6, IDS_PROMPT_TOOL_COM, 6},
    {Command::OpenCom1, IDS_PROMPT_OPEN_COM, 1},
    {Command::OpenCom2, IDS_PROMPT_OPEN_COM, 2},
    {Command::OpenCom3, IDS_PROMPT_OPEN_COM, 3},
    {Command::OpenCom4, IDS_PROMPT_OPEN_COM, 4},
    {Command::OpenCom5, IDS_PROMPT_OPEN_COM, 5},
    {Command::OpenCom6, IDS_PROMPT_OPEN_COM, 6},
    {Command::ToolClosePort, IDS_PROMPT_TOOL_CLOSE_PORT},
    {Command::ToolTerminal, IDS_PROMPT_TOOL_TERMINAL},
    {Command::ToolJog, IDS_PROMPT_TOOL_JOG},
    {Command::ToolResetMotor, IDS_PROMPT_RESET_MOTOR},
    {Command::ToolMotionChart, IDS_PROMPT_MOTION_CHART},
    {Command::ToolHinfDesign, IDS_PROMPT_HINF_DESIGN},
    {Command::ToolDesignTest, IDS_PROMPT_DESIGN_TEST},
    {Command::CommSettings, IDS_PROMPT_COMM_SETTINGS},
    {Command::ClosePort, IDS_PROMPT_CLOSE_PORT},
    {Command::ScanEthernet, IDS_PROMPT_SCAN_ETHERNET},
    {Command::Terminal, IDS_PROMPT_TERMINAL},
    {Command::Jog, IDS_PROMPT_JOG},
    {Command::MotorBrowser, IDS_PROMPT_MOTOR_BROWSER},
    {Command::SpeedCalculator, IDS_PROMPT_SPEED_CALCULATOR},
    {Command::MotionCalculator, IDS_PROMPT_MOTION_CALCULATOR},
    {Command::DataLog, IDS_PROMPT_DATA_LOG},
    {Command::FactoryPassword, IDS_PROMPT_FACTORY},
    {Command::VersionManager, IDS_PROMPT_VERSION_MANAGER},
    {Command::Toolbox, IDS_PROMPT_TOOLBOX},
    {Command::EditCut, IDS_PROMPT_CUT},
    {Command::EditCopy, IDS_PROMPT_COPY},
    {Command::EditPaste, IDS_PROMPT_PASTE},
};

} // namespace

CCommandActions::CCommandActions(QWidget& frame, std::function<void(Command)> run)
    : QObject(&frame), m_run(std::move(run))
{
    for (const Accelerator& accelerator : kAccelerators) {
        connect(new QShortcut(QKeySequence(accelerator.key), &frame), &QShortcut::activated, this,
                [this, command = accelerator.command] { m_run(command); });
    }
}

QAction& CCommandActions::Action(Command command)
{
    QAction*& action = m_actions[command];
    if (!action) {
        action = new QAction(this);
        action->setObjectName(QString("command%1").arg(static_cast<int>(command)));
        action->setIconVisibleInMenu(false);
        connect(action, &QAction::triggered, this, [this, command] { m_run(command); });
    }
    return *action;
}

QString CCommandActions::KeyText(Command command)
{
    const auto* accelerator = std::ranges::find(kAccelerators, command, &Accelerator::command);
    return accelerator == std::end(kAccelerators)
               ? QString()
               : QKeySequence(accelerator->key).toString(QKeySequence::PortableText);
}

void CCommandActions::LoadPrompts()
{
    for (const CommandPrompt& prompt : kCommandPrompts) {
        CText text = FormatString(prompt.text, prompt.port, prompt.port);
        QAction& action = Action(prompt.command);
        action.setStatusTip(ToQString(text.SplitAt('\n')));
        action.setToolTip(ToQString(text));
    }
}

void CCommandActions::Enable(const std::function<bool(Command)>& isEnabled)
{
    for (const auto& [command, action] : m_actions)
        action->setEnabled(isEnabled(command));
}

void CCommandActions::Check(Command command, bool checked)
{
    Action(command).setCheckable(true);
    Action(command).setChecked(checked);
}

} // namespace zenthra
