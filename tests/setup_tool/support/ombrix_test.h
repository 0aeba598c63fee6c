#pragma once

// The fixture of Ombrix's tests: the real program, with the real servers, on simulated motors.

#include "setup_tool/shell/application.h"
#include "setup_tool/shell/main_frame.h"
#include "simulator/rig.h"
#include "tests/support/testing.h"

#include <QDialog>
#include <QTimer>

#include <stdexcept>

class QAction;

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << testing::PrintToString(text.toStdString());
}

namespace zenthra {

/// The control of this name in `root`, or else in any window, the one on top first; null when there is none.
QWidget* FindWidget(const QString& name, QWidget* root = nullptr);

/// As FindWidget(), but it throws when there is none.
template <class Widget = QWidget>
Widget& Find(const QString& name, QWidget* root = nullptr)
{
    auto* widget = dynamic_cast<Widget*>(FindWidget(name, root));
    if (!widget)
        throw std::runtime_error("No such control: " + name.toStdString());
    return *widget;
}

/// With the mouse. It returns when the control's handler has.
void Click(const QString& name, QWidget* root = nullptr);
/// Replaces the text of an edit box, with the keyboard.
void Type(const QString& name, const QString& text, QWidget* root = nullptr);

/// The texts of a window's visible controls that speak English: words without a Japanese character, other
/// than the motors' own words, units and names.
QStringList EnglishTextsShown(const QWidget& window);

/// Saves a picture of a window in the folder that $ZENTHRA_SCREENSHOTS names; without it, does nothing.
void Screenshot(QWidget& window, const QString& name);

/// Does `act` once, as soon as `ready` holds, from inside whatever the test starts next: a click in the
/// middle of a reading, an exchange or another dialog, as a user could make it.
class CAsSoonAs {
public:
    CAsSoonAs(std::function<bool()> ready, std::function<void()> act);
    bool HasRun() const { return m_bRun; }

private:
    QTimer m_poll;
    bool m_bRun = false;
};

class COmbrixTest : public testing::Test {
protected:
    /// Starts the motors and the program, and connects through the settings dialog: by TCP when the rig has a
    /// device server. It returns when the terminal is ready, with the rig's lines still in it.
    void ConnectTo(const sim::RigSetup& setup = {});
    void ConnectTo(sim::MotorKind kind) { ConnectTo({.motor = {.kind = kind}}); }
    /// Only starts the program. The settings dialog comes with the next pump.
    void Launch();
    /// Pumps until no handler is running and the server's queue is empty.
    void Settle();
    /// Closes the window as the user would, and waits for it to go. TearDown() does it too.
    void CloseFrame();

    /// Chooses a command, which must be enabled, and returns when its handler has.
    void Trigger(Command command);
    QAction& Action(Command command);

    /// Has the next modal dialog driven, and cancelled if `drive` leaves it open. Call it before whatever
    /// opens the dialog; the test fails if none comes.
    void WhenDialog(const std::function<void(QDialog&)>& drive);
    /// Opens the jog, drives it once its motor is ready, and closes it. False when the jog never became
    /// ready (refused, or closed before).
    bool Jog(const std::function<void(QDialog&)>& drive);

    void TearDown() override;

    CMainFrame& Frame() { return TheFrame(); }
    CCommLink& Link() { return m_app->m_link; }
    sim::CRig& Rig() { return *m_rig; }
    template <class View>
    View& CurrentView()
    {
        return dynamic_cast<View&>(*Frame().m_pCurrentView);
    }

    /// Add the tool under test before starting.
    ToolTable m_tools = ShellTools();
    CScriptedPrompter m_prompter;
    std::optional<sim::CRig> m_rig;
    std::optional<COmbrixApp> m_app;

private:
    QObject m_drivers;
    int m_awaitedDialogs = 0;
};

} // namespace zenthra
