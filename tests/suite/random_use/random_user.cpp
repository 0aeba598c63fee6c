/*
 * Takes one random step at a time through the program's windows. An open popup is answered first;
 * otherwise the window in front is usually worked, and now and then another in reach. Before a
 * step in a window, the rig is told which motor that window is for. Controls and menu commands are
 * drawn with a leaning towards those used less, and m_hasStrayed makes the frame return sooner to
 * the sitting's tool.
 */
#include "tests/suite/random_use/random_user.h"

#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/suite/random_use/gestures.h"
#include "tests/suite/random_use/window_motor.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <iostream>

namespace zenthra {
namespace {

/// Such as "mainFrame/terminal/send".
QString PathOf(const QObject& object)
{
    // An object without a name goes by its text. The path is also the key under which tries are
    // counted, so objects with equal paths share one count.
    QStringList names{object.objectName().isEmpty() ? object.property("text").toString()
                                                    : object.objectName()};
    for (const QObject* part = &object; (part = part->parent());) {
        if (!part->objectName().isEmpty())
            names.prepend(part->objectName());
    }
    return names.join('/');
}

void Say(const char* deed, const QObject& object)
{
    std::cerr << deed << ' ' << PathOf(object).toStdString() << '\n';
}

} // namespace

void CRandomUser::Act()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        Say("answer", *popup);
        // A popup, such as a combo box's list, acts for the window that owns it, so that window's
        // motor is announced.
        if (const QWidget* owner = popup->parentWidget())
            Announce(*owner->window());
        AnswerPopup(*popup, m_dice);
        return;
    }
    const QWidgetList windows = WindowsInReach();
    if (windows.isEmpty())
        return;
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &TheFrame();
    QWidget* window = windows.contains(front) && !m_dice.OneIn(4) ? front : m_dice.Pick(windows);
    Announce(*window);
    if (window == &TheFrame())
        ActInFrame();
    else
        ActInDialog(*window);
}

void CRandomUser::Leave()
{
    QWidget* dialog = QApplication::activeModalWidget();
    // A message box that has no escape button ignores close(), so its controls are worked instead.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    else if (dialog && dialog->inherits("QMessageBox"))
        OperateControl(*dialog);
    else
        (dialog ? dialog : &TheFrame())->close();
}

void CRandomUser::Announce(const QWidget& window)
{
    m_rig.SetWindowMotor(MotorOfWindow(window));
}

void CRandomUser::ActInFrame()
{
    const bool isConnected = TheLink().IsOpen() && m_rig.HasClient();
    if (!isConnected && m_dice.OneIn(3)) {
        Choose(Command::CommSettings);
    } else if (m_dice.OneIn(m_hasStrayed ? 3 : 25)) {
        // Without a connection the flag stays set, so the tool is chosen again at one in three
        // instead of one in 25.
        m_hasStrayed = !isConnected;
        Choose(m_habits.tool);
    } else if (m_dice.OneIn(8)) {
        ChooseAnyCommand();
    } else {
        OperateControl(TheFrame());
    }
}

void CRandomUser::ActInDialog(QWidget& dialog)
{
    // Chance alone would seldom enter the rig's port, so four times in five the dialog is filled
    // in properly.
    if (dialog.objectName() == "commSettingsDialog" && !m_dice.OneIn(5)) {
        Reconnect(dialog);
    } else if (m_dice.OneIn(dialog.objectName() == "jog" ? 30 : 10)) {
        Say("close", dialog);
        if (m_dice.OneIn(2))
            dialog.close();
        else
            PressKey(dialog, Qt::Key_Escape);
    } else {
        OperateControl(dialog);
    }
}

void CRandomUser::Reconnect(QWidget& settings)
{
    QWidget& open = Find("open", &settings);
    if (!open.isEnabled())
        return;
    Say("use", open);
    Find<QRadioButton>(m_habits.overTcp ? "tcp" : "serial", &settings).setChecked(true);
    Find<QLineEdit>("port", &settings)
        .setText(QString::number(m_habits.overTcp ? m_rig.TcpPort() : m_rig.ComPort()));
    Find<QLineEdit>("address", &settings).setText("127.0.0.1");
    // Set before the click, because further turns may run inside the handler that the click
    // starts.
    m_hasStrayed = true;
    ClickAt(open, open.rect().center());
}

void CRandomUser::OperateControl(QWidget& window)
{
    if (const QWidgetList controls = ControlsOf(window); !controls.isEmpty())
        Operate(LeastTried(controls), m_dice);
}

void CRandomUser::ChooseAnyCommand()
{
    TheFrame().UpdateCommands();
    QList<QAction*> commands = CommandsOf(TheFrame());
    for (const Command command : m_habits.avoided)
        commands.removeAll(
            TheFrame().findChild<QAction*>(QString("command%1").arg(static_cast<int>(command))));
    if (commands.isEmpty())
        return;
    // Only the addresses are compared. The old view may be gone after the command, so it must not
    // be dereferenced.
    const CFormView* view = TheFrame().m_pCurrentView;
    LeastTried(commands).trigger();
    m_hasStrayed |= view != TheFrame().m_pCurrentView;
}

void CRandomUser::Choose(Command command)
{
    std::cerr << "choose " << static_cast<int>(command) << '\n';
    TheFrame().RunCommand(command);
}

// Draws two candidates, possibly the same one, and takes the one with fewer tries; a tie goes to
// the first. With counts of 3 and 1 the second wins and its count becomes 2. The list must not be
// empty, which the callers check. The count rises before the object is used, so a nested turn
// already sees it.
template <class Object>
Object& CRandomUser::LeastTried(const QList<Object*>& candidates)
{
    Object* first = m_dice.Pick(candidates);
    Object* second = m_dice.Pick(candidates);
    Object& chosen = m_tries[PathOf(*first)] <= m_tries[PathOf(*second)] ? *first : *second;
    ++m_tries[PathOf(chosen)];
    Say("use", chosen);
    return chosen;
}

} // namespace zenthra
