#include "setup_tool/shell/pictures/pictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zenthra {
namespace {

constexpr QRgb kNightBlue = 0x12304F;
constexpr QRgb kDayBlue = 0x2A74C4;

/// A servo motor from the side, 100 wide and 60 high.
void DrawMotor(QPainter& painter)
{
    struct Piece {
        QRectF box;
        QRgb color;
    };
    static constexpr Piece kPieces[] = {
        {{78, 27, 22, 8}, 0xE8EDF2},  // Shaft
        {{8, 2, 12, 9}, 0xE09A1A},    // Connector
        {{0, 9, 28, 44}, 0x8FA1B3},   // Drive
        {{28, 12, 44, 38}, 0xC9D3DD}, // Stator
        {{72, 4, 9, 54}, 0xE8EDF2},   // Flange
    };
    painter.setPen(QPen(QColor(kNightBlue), 1.5));
    for (const Piece& piece : kPieces) {
        painter.setBrush(QColor(piece.color));
        painter.drawRoundedRect(piece.box, 2, 2);
    }
    for (const qreal fin : {20.0, 27.5, 35.0, 42.5})
        painter.drawLine(QLineF(34, fin, 66, fin));
}

QLinearGradient Backdrop(const QRectF& area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, QColor(kNightBlue));
    gradient.setColorAt(1, QColor(kDayBlue));
    return gradient;
}

} // namespace

QImage DrawProgramImage()
{
    QImage picture(kProgramIconSize, kProgramIconSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Backdrop(picture.rect()));
    painter.drawRoundedRect(picture.rect(), 24, 24);
    painter.translate(14, 34);
    DrawMotor(painter);
    painter.end();
    return picture;
}

QImage DrawBannerName(qreal pixelRatio)
{
    // A font of its own, as the toolbar's letters have, so that the name that the build keeps is the one that
    // the program would draw, whatever the desktop's font.
    QFont font("DejaVu Sans");
    font.setPixelSize(34);
    font.setBold(true);
    const QString name = "Ombrix";
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(name), metrics.height());
    QImage picture((size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(QPointF(), size), Qt::AlignVCenter | Qt::TextDontClip, name);
    return picture;
}

void DrawBanner(QPainter& painter, const QRectF& area, const QImage& name)
{
    constexpr qreal kMargin = 22;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Backdrop(area));

    const QSizeF nameSize = name.deviceIndependentSize();
    painter.drawImage(QPointF(area.left() + kMargin, area.center().y() - nameSize.height() / 2), name);

    painter.translate(area.right() - kMargin - 100, area.center().y() - 30);
    DrawMotor(painter);
}

} // namespace zenthra
