#pragma once

// What a hand can reach, and what it can do there.

#include "tests/suite/support/dice.h"

#include <QWidget>

#include <set>
#include <string>

namespace zenthra {

/// The windows that take input now: those that are shown, less those behind a modal dialog.
QWidgetList WindowsInReach();
/// The visible, enabled controls of a window, less its bars.
QWidgetList ControlsOf(QWidget& window);
/// The enabled items of the menus and buttons of the toolbar.
QList<QAction*> CommandsOf(QWidget& frame);

// These return when the handlers that they set off have, and the widget may be gone by then.

void ClickAt(QWidget& widget, QPoint place);
void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Does one of the things that suit the kind of control.
void Operate(QWidget& control, CDice& dice);
/// What has been typed into fields that hide what they are given.
const std::set<std::string>& TypedPasswords();
/// Chooses from an open menu, or puts the popup away.
void AnswerPopup(QWidget& popup, CDice& dice);

} // namespace zenthra
