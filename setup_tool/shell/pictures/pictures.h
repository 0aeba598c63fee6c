#pragma once

#include <QImage>

class QPainter;

namespace zenthra {

inline constexpr int kProgramIconSize = 128;

/// A motor on a blue tile, kProgramIconSize square. Ombrix's build draws it for the program to keep.
QImage DrawProgramImage();

/// The program's name in white, as the banner shows it, at this scale. Ombrix's build draws it at the scales
/// where it keeps the toolbar's pictures, so that a start loads no font for it.
QImage DrawBannerName(qreal pixelRatio);

/// The program's name and a motor, across the top of the communication settings. `name` is the name as
/// DrawBannerName draws it at the painter's scale.
void DrawBanner(QPainter& painter, const QRectF& area, const QImage& name);

} // namespace zenthra
