#pragma once

#include "platform/ole_color.h"

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace zenthra {

/// The resolution of an unscaled screen, 96 dots per inch, as image files state it.
inline constexpr int kScreenDotsPerMeter = 3780;

/// The colour itself or, for one of the desktop's colours, what the palette has for it.
QColor TranslateColor(OleColor color, const QPalette& palette);

/// The outermost pixels of a rectangle. The bottom and right edges win the corners.
void Draw3dRect(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

/// On a scaled screen a line is several device pixels wide. This makes it cover its logical pixel exactly.
void AlignLinesToPixels(QPainter& painter);

} // namespace zenthra
