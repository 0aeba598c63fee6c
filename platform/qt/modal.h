#pragma once

class QDialog;
class QWidget;

namespace zenthra {

/// Names the window that dialogs without a parent belong to.
void SetMainWindow(QWidget* window);

/// The dialog on top, or else the main window; null when there is neither.
QWidget* DialogOwner();

/// Runs a dialog modally to its owner and not to the application, so that a window without a parent, such as
/// the emergency toolbox, goes on working. Returns QDialog's result.
int RunModal(QDialog& dialog);

} // namespace zenthra
