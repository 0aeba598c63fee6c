#pragma once

#include "setup_tool/shell/commands.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;
class QWidget;

namespace zenthra {

/// The frame's actions, one for each command and named "command<id>", and its accelerators.
class CCommandActions final : public QObject {
public:
    CCommandActions(QWidget& frame, std::function<void(Command)> run);

    /// It is made when it is first asked for, and lasts as long as the frame.
    QAction& Action(Command command);

    /// The first key that runs the command, as a menu item shows it; empty when none does.
    static QString KeyText(Command command);

    /// Takes the status bar prompts and the tooltips from the language in force.
    void LoadPrompts();
    void Enable(const std::function<bool(Command)>& isEnabled);
    void Check(Command command, bool checked);

private:
    std::function<void(Command)> m_run;
    std::map<Command, QAction*> m_actions;
};

} // namespace zenthra
