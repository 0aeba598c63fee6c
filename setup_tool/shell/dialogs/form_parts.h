#pragma once

// Pieces that the shell's dialogs are built from.

#include <QString>

class QDialog;
class QPushButton;

namespace zenthra {

/// A new widget with the name by which tests and accessibility tools find it.
template <class Widget, class... Arguments>
Widget* Named(const char* name, const Arguments&... arguments)
{
    auto* widget = new Widget(arguments...);
    widget->setObjectName(name);
    return widget;
}

/// The default button "ok", which accepts the dialog, and the button "cancel", which rejects it.
QPushButton* NewOkButton(QDialog& dialog);
QPushButton* NewCancelButton(QDialog& dialog);

} // namespace zenthra
