#pragma once

#include "common/text/text.h"
#include "setup_tool/shell/commands.h"
#include "setup_tool/shell/event_target.h"

#include <QWidget>

#include <functional>
#include <map>

namespace zenthra {

class CCommLink;
class CMainFrame;
class COmbrixApp;

class CCommStateListener {
public:
    virtual ~CCommStateListener() = default;

    /// The port has been opened or closed.
    virtual void OnCommStateChanged() {}
};

/// What fills the frame. A view builds its form in its constructor, where it must not pump, and connects its
/// handlers with Connect(). The frame then shows it, makes it the event target and calls OnInitialUpdate().
/// All of the members below are called as handlers of the view.
class CFormView : public QWidget, public IEventTarget, public CCommStateListener {
public:
    virtual void OnInitialUpdate() {}

    /// The user wants to leave the program: stop what is moving. It is called again for as long as the link
    /// is busy or a handler is running, so it may come inside one of the view's own.
    virtual void OnCloseRequested() {}
    /// The program is about to end, and nothing is running: the moment to offer to save.
    virtual void OnFrameClosing() {}
    /// The view is about to be deleted, for another view or for the end of the program. It may still pump.
    virtual void OnDestroy() {}

    /// The user has typed a factory password; see CMainFrame::IsFactoryMode().
    virtual void OnFactoryModeChanged() {}

    /// The terminal's response pane, which a power-on refresh carries over into the new terminal.
    virtual CText ResponseText() const { return {}; }
    virtual void SetResponseText(const CText& /*text*/) {}
    /// What is being written in the terminal's script window, which a view made again keeps.
    virtual CText ScriptText() const { return {}; }
    virtual void SetScriptText(const CText& /*text*/) {}

    bool HandlesCommand(Command command) const { return m_commands.contains(command); }
    bool IsCommandEnabled(Command command) const;
    void RunCommand(Command command);

protected:
    CFormView();

    /// Takes a command of the frame's menus. Without `enabled` it is always enabled.
    void HandleCommand(Command command, std::function<void()> run, std::function<bool()> enabled = {});
    /// Takes Cut, Copy, Paste and Undo for whichever of the view's edit boxes has the focus.
    void HandleEditCommands();

    COmbrixApp& m_app;
    CMainFrame& m_frame;
    CCommLink& m_link;

private:
    struct CommandHandler {
        std::function<void()> run;
        std::function<bool()> enabled;
    };

    void ShowContextHelp();

    std::map<Command, CommandHandler> m_commands;
};

/// Gives a control of a view its tooltip, and the text that F1 pops up over it.
void Describe(QWidget& control, const QString& tip, const QString& help);

} // namespace zenthra
