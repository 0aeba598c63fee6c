#include "setup_tool/shell/pictures/tool_icons.h"

#include <QPainter>

#include <cmath>

namespace zenthra {
namespace {

constexpr QRgb kInk = 0x2B3A4A;
constexpr QRgb kPaper = 0xFAFAF5;
constexpr QRgb kSteel = 0xA9B6C2;
constexpr QRgb kBlue = 0x1B62B5;
constexpr QRgb kGreen = 0x1E8A44;
constexpr QRgb kRed = 0xC62828;
constexpr QRgb kAmber = 0xE09A1A;

/// Lines in this colour from now on.
void Stroke(QPainter& p, QRgb color, qreal width)
{
    p.setPen(QPen(QColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

/// Outlined shapes in this colour from now on.
void Fill(QPainter& p, QRgb color)
{
    Stroke(p, kInk, 1);
    p.setBrush(QColor(color));
}

void Letters(QPainter& p, const QRectF& box, const QString& text, int pixels, QRgb color)
{
    // A font of its own, which the package depends on, so that the pictures that the build keeps are those
    // that the program would draw, whatever the desktop's font.
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(color));
    p.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

void DrawSheet(QPainter& p, qreal x, qreal y)
{
    Fill(p, kPaper);
    p.drawRoundedRect(QRectF(x, y, 15, 19), 1.5, 1.5);
    Stroke(p, kBlue, 1);
    for (const qreal row : {5, 8, 11, 14})
        p.drawLine(QLineF(x + 3, y + row, x + 12, y + row));
}

/// A serial plug, seen from its pins.
void DrawPlug(QPainter& p)
{
    Fill(p, kSteel);
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {29.5, 3.5}, {26.5, 16.5}, {4.5, 16.5}}));
    Stroke(p, kInk, 2.4);
    for (int pin = 0; pin < 9; ++pin)
        p.drawPoint(QPointF(6.5 + 2.25 * pin, pin % 2 == 0 ? 7.5 : 12.5));
}

QRectF DrawBadge(QPainter& p, QRgb color)
{
    const QRectF badge(13, 13, 18, 18);
    Fill(p, color);
    p.setPen(QColor(kPaper));
    p.drawEllipse(badge);
    return badge;
}

void DrawAxes(QPainter& p)
{
    Fill(p, kPaper);
    p.drawRoundedRect(QRectF(2.5, 3.5, 27, 25), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{6.5, 6.5}, {6.5, 24.5}, {26.5, 24.5}}));
}

void DrawCut(QPainter& p)
{
    Fill(p, kSteel);
    p.drawPolygon(QPolygonF({{8, 2}, {20.5, 20}, {18, 21.5}, {10, 10}}));
    p.drawPolygon(QPolygonF({{24, 2}, {11.5, 20}, {14, 21.5}, {22, 10}}));
    Stroke(p, kRed, 2.4);
    p.drawEllipse(QPointF(10, 25), 4, 4);
    p.drawEllipse(QPointF(22, 25), 4, 4);
}

void DrawCopy(QPainter& p)
{
    DrawSheet(p, 4.5, 2.5);
    DrawSheet(p, 12.5, 10.5);
}

void DrawPaste(QPainter& p)
{
    Fill(p, kAmber);
    p.drawRoundedRect(QRectF(3.5, 4.5, 19, 23), 2, 2);
    Fill(p, kSteel);
    p.drawRoundedRect(QRectF(8.5, 2.5, 9, 5), 1.5, 1.5);
    DrawSheet(p, 13.5, 10.5);
}

void DrawSettings(QPainter& p)
{
    p.translate(16, 16);
    Stroke(p, kBlue, 5);
    p.drawEllipse(QPointF(), 7.5, 7.5);
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.fillRect(QRectF(-2.5, -13.5, 5, 5), QColor(kBlue));
        p.rotate(45);
    }
}

void DrawClosePort(QPainter& p)
{
    DrawPlug(p);
    DrawBadge(p, kRed);
    Stroke(p, kPaper, 2.2);
    p.drawLine(QLineF(18.5, 18.5, 25.5, 25.5));
    p.drawLine(QLineF(25.5, 18.5, 18.5, 25.5));
}

void DrawTerminal(QPainter& p)
{
    Fill(p, 0x14202B);
    p.drawRoundedRect(QRectF(2.5, 4.5, 27, 23), 2.5, 2.5);
    Stroke(p, 0x5FD983, 2.2);
    p.drawPolyline(QPolygonF({{8, 11}, {13, 15.5}, {8, 20}}));
    p.drawLine(QLineF(16, 21, 23, 21));
}

void DrawBrowser(QPainter& p)
{
    Stroke(p, kInk, 1.4);
    p.drawPolyline(QPolygonF({{7.5, 9}, {7.5, 26}, {14, 26}}));
    p.drawLine(QLineF(7.5, 16.5, 14, 16.5));
    Fill(p, kBlue);
    p.drawRoundedRect(QRectF(2.5, 2.5, 16, 7), 1.5, 1.5);
    Fill(p, kAmber);
    p.drawRoundedRect(QRectF(13.5, 13.5, 16, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(13.5, 23.5, 16, 6), 1.5, 1.5);
}

void DrawJog(QPainter& p)
{
    Fill(p, kGreen);
    p.drawPolygon(QPolygonF({{1.5, 16}, {10.5, 8}, {10.5, 24}}));
    p.drawPolygon(QPolygonF({{30.5, 16}, {21.5, 8}, {21.5, 24}}));
    Fill(p, kSteel);
    p.drawRoundedRect(QRectF(13.5, 5.5, 5, 21), 2, 2);
}

void DrawChart(QPainter& p)
{
    DrawAxes(p);
    Stroke(p, kBlue, 2);
    p.drawPolyline(QPolygonF({{8, 22}, {13, 10}, {20, 10}, {25, 22}}));
}

void DrawReset(QPainter& p)
{
    Stroke(p, kRed, 3.4);
    p.drawArc(QRectF(5.5, 6.5, 22, 22), 190 * 16, 300 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kRed));
    p.drawPolygon(QPolygonF({{3, 14}, {5.5, 3}, {14, 13}}));
    Fill(p, kSteel);
    p.drawEllipse(QPointF(16.5, 17.5), 4, 4);
}

void DrawHinfDesign(QPainter& p)
{
    Fill(p, kPaper);
    p.drawRoundedRect(QRectF(2.5, 3.5, 27, 25), 2, 2);
    Letters(p, QRectF(3, 4, 16, 22), "H", 18, kBlue);
    Stroke(p, kRed, 1.4);
    p.drawEllipse(QPointF(20.2, 21), 2, 2);
    p.drawEllipse(QPointF(24.6, 21), 2, 2);
}

void DrawResponse(QPainter& p)
{
    DrawAxes(p);
    QPolygonF step;
    for (int sample = 0; sample <= 38; ++sample) {
        const qreal time = sample / 2.0;
        step << QPointF(7.5 + time, 13.5 + 10 * std::exp(-time / 7) * std::cos(time * 0.62));
    }
    Stroke(p, kRed, 1.8);
    p.drawPolyline(step);
}

void DrawToolPicture(QPainter& p, ToolPicture picture)
{
    switch (picture) {
    case ToolPicture::Cut: return DrawCut(p);
    case ToolPicture::Copy: return DrawCopy(p);
    case ToolPicture::Paste: return DrawPaste(p);
    case ToolPicture::Settings: return DrawSettings(p);
    case ToolPicture::ClosePort: return DrawClosePort(p);
    case ToolPicture::Terminal: return DrawTerminal(p);
    case ToolPicture::Browser: return DrawBrowser(p);
    case ToolPicture::Jog: return DrawJog(p);
    case ToolPicture::Chart: return DrawChart(p);
    case ToolPicture::Reset: return DrawReset(p);
    case ToolPicture::HinfDesign: return DrawHinfDesign(p);
    case ToolPicture::Response: return DrawResponse(p);
    default:
        const int port = static_cast<int>(picture) - static_cast<int>(ToolPicture::Com1) + 1;
        DrawPlug(p);
        Letters(p, DrawBadge(p, kGreen), QString::number(port), 13, kPaper);
    }
}

} // namespace

QImage DrawToolImage(ToolPicture picture, ToolLook look, qreal pixelRatio)
{
    QImage hot(QSize(kToolIconSize, kToolIconSize) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    hot.setDevicePixelRatio(pixelRatio);
    hot.fill(Qt::transparent);
    QPainter painter(&hot);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawToolPicture(painter, picture);
    painter.end();

    switch (look) {
    case ToolLook::Normal: return MakeNormalImage(hot);
    case ToolLook::Disabled: return MakeDisabledImage(hot);
    default: return hot;
    }
}

} // namespace zenthra
