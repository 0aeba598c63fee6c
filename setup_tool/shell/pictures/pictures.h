#pragma once

#include <QIcon>

class QPainter;

namespace zenthra {

QIcon ProgramIcon();

/// The program's name and a motor, across the top of the communication settings.
void DrawBanner(QPainter& painter, const QRectF& area);

} // namespace zenthra
