/*
 * Runs dialogs modally to the topmost modal dialog or the main window, lending that owner to a
 * dialog without a parent.
 */
#include "platform/qt/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace zenthra {
namespace {

// Becomes null by itself when the window is destroyed, so DialogOwner() never returns a dangling
// main window.
QPointer<QWidget> g_mainWindow;

} // namespace

void SetMainWindow(QWidget* window)
{
    g_mainWindow = window;
}

QWidget* DialogOwner()
{
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog ? dialog : g_mainWindow.data();
}

int RunModal(QDialog& dialog)
{
    const bool orphan = !dialog.parentWidget();
    // The flags are passed along because setParent() without them would turn the dialog into an
    // embedded child widget.
    if (orphan)
        dialog.setParent(DialogOwner(), dialog.windowFlags());
    dialog.setWindowModality(Qt::WindowModal);
    const int result = dialog.exec();
    // Without a window manager nobody else would hand the keyboard back.
    const QWidget* active = QApplication::activeWindow();
    if (dialog.parentWidget() && (!active || active == &dialog))
        dialog.parentWidget()->activateWindow();
    // The loan ends here, so the owner will not later delete a dialog that belongs to the caller.
    if (orphan)
        dialog.setParent(nullptr, dialog.windowFlags());
    return result;
}

} // namespace zenthra
