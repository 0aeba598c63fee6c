/*
 * Works out which windows, controls and commands a user could reach now, and plays random gestures
 * on them with synthetic Qt events. A caller gets the reachable windows first, then the controls
 * of one of them, and hands a control to Operate, which picks a gesture by the control's kind;
 * popups are answered separately. Events are delivered synchronously, so a handler may have
 * destroyed the widget by the time a call returns, which is why QPointer guards stand between
 * steps. The one shared state is the set of texts typed into fields that hide their input.
 */
#include "tests/suite/random_use/gestures.h"

#include "platform/qt/control_host.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace zenthra {
namespace {

constexpr const char* kSoundEntries[] = {"1", "2", "3", "5", "20", "100", "500", "1234"};
/// None of these is an address, so what a web dialog is given leads nowhere.
constexpr const char* kOddEntries[] = {"",
                                       "0",
                                       "-1",
                                       "17",
                                       "0.5",
                                       "32767",
                                       "2147483647",
                                       "-2147483648",
                                       "99999999999",
                                       "1e308",
                                       "1e-300",
                                       "nan",
                                       "%s%n",
                                       "山田",
                                       "../x",
                                       "a,b",
                                       "MossCrab",
                                       "?96.1",
                                       "?.1",
                                       "K37.1=3",
                                       "P.1=5000,S.1=50,A.1=50,^.1",
                                       "K67.1=5,K66.1=1",
                                       "Loop(0)\n?96.1\nLoopEnd",
                                       "ABSMove(1,100,500,2000)\nDwell(50)\nPrint(?96.1)"};
std::set<std::string>& PasswordsTyped()
{
    // Built on first use and never emptied here, so it gathers entries for the life of the
    // process.
    static std::set<std::string> typed;
    return typed;
}

constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Up,  Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                             Qt::Key_Home,   Qt::Key_End, Qt::Key_Tab,  Qt::Key_Space,  Qt::Key_F1};

bool Descends(const QWidget* widget, const QWidget* ancestor)
{
    // A widget counts as its own descendant, and the climb goes on past window borders, from a
    // dialog to the window that owns it.
    while (widget && widget != ancestor)
        widget = widget->parentWidget();
    return widget != nullptr;
}

bool Blocks(const QWidget* dialog, const QWidget* window)
{
    // Since a dialog descends from itself, this also keeps it from blocking itself, along with the
    // windows it owns.
    if (!dialog->isModal() || Descends(window, dialog))
        return false;
    // A window-modal dialog blocks what shares its topmost owner, so a dialog opened from another
    // dialog blocks the main window too.
    const QWidget* root = dialog;
    while (root->parentWidget())
        root = root->parentWidget();
    // Of two dialogs with one owner, the later one is in front.
    return dialog->windowModality() == Qt::ApplicationModal ||
           (Descends(window, root) && window != QApplication::activeModalWidget());
}

QPoint PlaceIn(const QWidget& widget, CDice& dice)
{
    // A widget without width or height still gives the dice a range of one. The braces fix the
    // order of the draws, x before y.
    return {dice.Below(std::max(widget.width(), 1)), dice.Below(std::max(widget.height(), 1))};
}

void Drag(QWidget& widget, QPoint from, QPoint to)
{
    // The handlers of the press may delete the widget, so the move and the release each check
    // first. Equal points skip the move, which makes this a plain click.
    const QPointer<QWidget> alive = &widget;
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    if (alive && from != to)
        QTest::mouseMove(&widget, to);
    if (alive)
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
}

void Retype(QWidget& edit, CDice& dice)
{
    // The first key already may set off a handler that removes the field.
    const QPointer<QWidget> alive = &edit;
    const QString text = dice.OneIn(3) ? dice.Pick(kOddEntries) : dice.Pick(kSoundEntries);
    // Noted before any key is sent, so the text is on record even if the field vanishes halfway or
    // the entry is never confirmed.
    if (const auto* line = qobject_cast<const QLineEdit*>(&edit);
        line && line->echoMode() != QLineEdit::Normal)
        PasswordsTyped().insert(text.toStdString());
    const bool confirms = dice.OneIn(4);
    // Called by name because the line, spin box and text edits share the slot but no base class
    // that declares it.
    QMetaObject::invokeMethod(&edit, "selectAll");
    PressKey(edit, Qt::Key_Delete);
    // A line break goes out as Return. The entry with Loop(0) thus presses Return twice, and a
    // third time if it is confirmed.
    for (const QChar letter : text + (confirms ? "\n" : "")) {
        if (alive)
            QTest::sendKeyEvent(QTest::Press, &edit, letter == '\n' ? Qt::Key_Return : Qt::Key_unknown,
                                letter, {});
    }
}

void ChooseEntry(QComboBox& list, CDice& dice)
{
    // Needs a list with at least one entry. Setting the index from code does not emit activated,
    // which Qt keeps for a user's choice, so it is emitted by hand, unless the change has
    // destroyed the list.
    const QPointer<QWidget> alive = &list;
    const int index = dice.Below(list.count());
    list.setCurrentIndex(index);
    if (alive)
        Q_EMIT list.activated(index);
}

void ClickItem(QAbstractItemView& view, CDice& dice)
{
    const QAbstractItemModel& model = *view.model();
    QModelIndex item;
    // Walks down from the invisible root, one random row per level. The root itself is never a
    // stopping place while it has rows; below it, the walk ends at a leaf or when the dice say so.
    while (model.rowCount(item) > 0 && (!item.isValid() || !dice.OneIn(5)))
        item = model.index(dice.Below(model.rowCount(item)), 0, item);
    // Has to come before visualRect, which gives a place within the viewport only for an item
    // scrolled into view.
    view.scrollTo(item);

    const QPointer<QWidget> viewport = view.viewport();
    const QPoint place = view.visualRect(item).center();
    ClickAt(*viewport, place);
    // The first click may have closed the view or opened a modal dialog over it, and a double
    // click would then reach what a user cannot.
    if (viewport && WindowsInReach().contains(viewport->window()) && !dice.OneIn(3))
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, place);
}

void OpenContextMenu(QWidget& control)
{
    const QPoint place = control.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, control.mapToGlobal(place));
    QApplication::sendEvent(&control, &event);
}

bool HasOwnContextMenu(const QWidget& control)
{
    // Menus that a widget builds itself under the default policy, like that of a plain line edit,
    // do not count.
    return control.contextMenuPolicy() == Qt::CustomContextMenu ||
           control.contextMenuPolicy() == Qt::ActionsContextMenu;
}

bool IsEdit(const QWidget& control)
{
    return control.inherits("QLineEdit") || control.inherits("QAbstractSpinBox") ||
           control.inherits("QPlainTextEdit") || control.inherits("QTextEdit");
}

void AddCommands(const QWidget& holder, QList<QAction*>& commands)
{
    // An action that opens a menu is replaced by that menu's items, at whatever depth, so choosing
    // a command never merely opens a submenu.
    for (QAction* action : holder.actions()) {
        if (action->menu())
            AddCommands(*action->menu(), commands);
        else if (action->isVisible() && action->isEnabled() && !action->isSeparator())
            commands += action;
    }
}

} // namespace

const std::set<std::string>& TypedPasswords()
{
    // This is the live set, so what Retype adds later shows through the same reference.
    return PasswordsTyped();
}

QWidgetList WindowsInReach()
{
    QWidgetList shown = QApplication::topLevelWidgets();
    shown.removeIf(
        [](const QWidget* window) { return !window->isVisible() || window->windowType() == Qt::ToolTip; });
    // Blocking is judged against the full list, not the one being thinned out: a dialog that is
    // itself blocked still blocks what lies behind it.
    QWidgetList windows = shown;
    windows.removeIf([&](const QWidget* window) {
        return std::ranges::any_of(shown, [&](const QWidget* dialog) { return Blocks(dialog, window); });
    });
    // Qt lists them by address.
    std::ranges::sort(windows, {}, [](const QWidget* window) { return window->objectName().toStdString(); });
    return windows;
}

QWidgetList ControlsOf(QWidget& window)
{
    QWidgetList controls = window.findChildren<QWidget*>();
    controls.removeIf([&](QWidget* widget) {
        // Buttons and control hosts count even when they take no focus.
        const bool isControl = widget->focusPolicy() != Qt::NoFocus || HasOwnContextMenu(*widget) ||
                               widget->inherits("QAbstractButton") || dynamic_cast<CControlHost*>(widget);
        const QWidget* parent = widget->parentWidget();
        // findChildren also returns the contents of dialogs that the window owns, which the window
        // check drops. Toolbar buttons are left to CommandsOf, and a host stands for the widget
        // inside it.
        return !isControl || widget->inherits("QLabel") || !widget->isVisible() || !widget->isEnabled() ||
               widget->window() != &window || parent->inherits("QToolBar") ||
               dynamic_cast<const CControlHost*>(parent);
    });
    return controls;
}

QList<QAction*> CommandsOf(QWidget& frame)
{
    // The frame must have both a menu bar and a toolbar. An action found in both is listed twice.
    QList<QAction*> commands;
    AddCommands(*frame.findChild<QMenuBar*>(), commands);
    AddCommands(*frame.findChild<QToolBar*>(), commands);
    return commands;
}

void ClickAt(QWidget& widget, QPoint place)
{
    Drag(widget, place, place);
}

void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Only the press is sent; no release follows to a widget that the press may have destroyed.
    QTest::keyPress(&widget, key, modifiers);
}

void Operate(QWidget& control, CDice& dice)
{
    // Taking the focus runs the focus-out handlers of the field that had it, and these may remove
    // this control.
    const QPointer<QWidget> alive = &control;
    control.setFocus();
    if (!alive)
        return;

    // The order of the cases matters: check boxes and radio buttons are buttons too, and must be
    // met before the general case. They are clicked near the left edge, as the middle of a wide
    // one may miss its indicator and label; one 20 high is clicked at (6, 10). An empty list falls
    // through to the drag.
    auto* list = qobject_cast<QComboBox*>(&control);
    if (dice.OneIn(12))
        PressKey(control, dice.Pick(kKeys));
    else if (HasOwnContextMenu(control) && dice.OneIn(2))
        OpenContextMenu(control);
    else if (IsEdit(control))
        Retype(control, dice);
    else if (list && list->count() > 0)
        ChooseEntry(*list, dice);
    else if (auto* view = qobject_cast<QAbstractItemView*>(&control))
        ClickItem(*view, dice);
    else if (control.inherits("QCheckBox") || control.inherits("QRadioButton"))
        ClickAt(control, {6, control.height() / 2});
    else if (control.inherits("QAbstractButton") || dynamic_cast<CControlHost*>(&control))
        ClickAt(control, control.rect().center());
    else {
        // Two separate statements, so that the start is drawn before the end.
        const QPoint from = dice.OneIn(2) ? control.rect().center() : PlaceIn(control, dice);
        Drag(control, from, PlaceIn(control, dice));
    }
}

void AnswerPopup(QWidget& popup, CDice& dice)
{
    // A popup that is no menu, or a menu without items, can only be closed; a menu with items is
    // sometimes closed as well.
    auto* menu = qobject_cast<QMenu*>(&popup);
    if (!menu || menu->isEmpty() || dice.OneIn(5)) {
        popup.close();
        return;
    }
    menu->setActiveAction(dice.Pick(menu->actions()));
    PressKey(*menu, Qt::Key_Return);
}

} // namespace zenthra
