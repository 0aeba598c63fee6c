#pragma once

// Pieces that the shell's dialogs are built from.

#include "platform/qt/named.h"

#include <QString>

class QComboBox;
class QDialog;
class QPushButton;

namespace zenthra {

/// The default button "ok", which accepts the dialog, and the button "cancel", which rejects it.
QPushButton* NewOkButton(QDialog& dialog);
QPushButton* NewCancelButton(QDialog& dialog);

/// Makes "1" to `last` the items of a list, all in view when it drops down.
void ListNumbers(QComboBox& list, int last);

} // namespace zenthra
