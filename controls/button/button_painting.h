#pragma once

#include "controls/button/button_style.h"

class QWidget;

namespace zenthra {

/// Paints the whole of a widget as a button.
void PaintButton(QWidget& widget, const ButtonStyle& style, ButtonState state, bool focused);

/// The room that caption and picture need in the largest of the looks.
QSize ButtonContentSize(const ButtonStyle& style, const QFont& formFont);

} // namespace zenthra
