#pragma once

#include <QImage>

class QPainter;

namespace zenthra {

inline constexpr int kProgramIconSize = 128;

/// A motor on a blue tile, kProgramIconSize square. Ombrix's build draws it for the program to keep.
QImage DrawProgramImage();

/// The program's name and a motor, across the top of the communication settings.
void DrawBanner(QPainter& painter, const QRectF& area);

} // namespace zenthra
