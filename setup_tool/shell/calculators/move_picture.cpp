/*
 * Paints a trapezoidal move as speed over time. MoveOutline sets the corners as fractions of the
 * plot, and paintEvent draws from back to front: the filled move, dashed lines down from its upper
 * corners, the axes, and the labels. Distances for text come from the font and colours from the
 * palette, so the picture follows both.
 */
#include "setup_tool/shell/calculators/move_picture.h"

#include "setup_tool/resources/string_table.h"

#include <QPainter>

namespace zenthra {
namespace {

/// The corners of the move, and the room for its axes.
struct MoveOutline {
    // Both ramps are 0.24 of the width, from 0 to 0.24 and from 0.68 to 0.92. What remains at the
    // right and the top lets the axes reach beyond the move.
    explicit MoveOutline(const QRectF& plot)
        : start(plot.bottomLeft()),
          cruise(plot.left() + 0.24 * plot.width(), plot.top() + 0.22 * plot.height()),
          brake(plot.left() + 0.68 * plot.width(), cruise.y()),
          end(plot.left() + 0.92 * plot.width(), plot.bottom())
    {
    }

    QPointF start;
    // Has to be declared before brake, whose initializer reads cruise.y(), since members are
    // initialized in the order of their declaration.
    QPointF cruise;
    QPointF brake;
    QPointF end;
};

void DrawArrow(QPainter& painter, QPointF from, QPointF tip)
{
    // Points from the tip back along the shaft, so from and tip must differ. For a tip at (0, 0)
    // and a shaft from (0, 100), the head's other corners are (3, 8) and (-3, 8). It is filled
    // with the painter's current brush.
    const QLineF unit = QLineF(tip, from).unitVector();
    const QPointF back = 8 * QPointF(unit.dx(), unit.dy());
    const QPointF aside = 3 * QPointF(unit.dy(), -unit.dx());
    painter.drawLine(from, tip);
    painter.drawPolygon(QPolygonF({tip, tip + back + aside, tip + back - aside}));
}

void DrawTextAround(QPainter& painter, QPointF centre, const QString& text)
{
    // The rectangle only marks a point; the text is centred on it and may spill over, as clipping
    // is off.
    painter.drawText(QRectF(centre, QSizeF()), Qt::AlignCenter | Qt::TextDontClip, text);
}

void LabelMove(QPainter& painter, const MoveOutline& move)
{
    const double gap = 0.8 * painter.fontMetrics().height();
    const double below = move.start.y() + gap;
    const double middle = (move.cruise.x() + move.brake.x()) / 2;
    DrawTextAround(painter, {move.start.x(), below}, "0");
    DrawTextAround(painter, {move.cruise.x(), below}, "t1");
    DrawTextAround(painter, {move.brake.x(), below}, "t2");
    DrawTextAround(painter, {move.end.x(), below}, Caption("chart", "Time"));
    DrawTextAround(painter, {middle, move.cruise.y() - gap}, Caption("chart", "Speed"));
    DrawTextAround(painter, {middle, (move.cruise.y() + move.start.y()) / 2}, Caption("chart", "Distance"));

    // Clear of the ramp, whatever the height of the script that the label is written in.
    const QString acceleration = Caption("chart", "Acceleration");
    const double clearance = painter.fontMetrics().boundingRect(acceleration).height() / 2.0 + 0.6 * gap;
    const QLineF ramp(move.start, move.cruise);
    // Puts the origin in the middle of the ramp and turns the x axis along it, so that a negative
    // y lies above the ramp. QLineF counts angles counterclockwise and QPainter clockwise, hence
    // the minus. The painter is left turned, so nothing that needs plain coordinates can be drawn
    // after this.
    painter.translate(ramp.center());
    painter.rotate(-ramp.angle());
    DrawTextAround(painter, {gap, -clearance}, acceleration);
}

} // namespace

CMovePicture::CMovePicture()
{
    setObjectName("picture");
    setMinimumSize(20 * fontMetrics().height(), 11 * fontMetrics().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CMovePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    const double margin = fontMetrics().height();
    // The labels below the axis are centred 0.8 of a line height under it and so reach down to
    // about 1.3, which the 1.6 at the bottom leaves room for.
    const QRectF plot = QRectF(rect()).adjusted(margin, margin / 2, -margin, -1.6 * margin);
    const MoveOutline move(plot);

    QColor area = palette().highlight().color();
    // The pen takes the colour while it is still opaque; the alpha set next affects only the
    // filling.
    painter.setPen(QPen(area, 2));
    area.setAlpha(48);
    painter.setBrush(area);
    painter.drawPolygon(QPolygonF({move.start, move.cruise, move.brake, move.end}));

    painter.setPen(QPen(palette().text(), 1, Qt::DashLine));
    for (const QPointF& corner : {move.cruise, move.brake})
        painter.drawLine(corner, {corner.x(), plot.bottom()});

    painter.setPen(QPen(palette().text(), 1));
    // The arrowheads need a solid brush in place of the translucent one.
    painter.setBrush(palette().text());
    DrawArrow(painter, move.start, plot.topLeft());
    DrawArrow(painter, move.start, plot.bottomRight());
    LabelMove(painter, move);
}

} // namespace zenthra
