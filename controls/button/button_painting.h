#pragma once

#include "controls/button/button_style.h"

class QWidget;

namespace zenthra {

class CCaptions;

/// Paints the whole of a widget as a button.
void PaintButton(QWidget& widget, const ButtonStyle& style, ButtonState state, bool focused,
                 CCaptions& captions);

/// The room that caption and picture need in the largest of the looks.
QSize ButtonContentSize(const ButtonStyle& style, const QFont& formFont, CCaptions& captions);

} // namespace zenthra
