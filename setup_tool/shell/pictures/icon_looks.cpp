#include "setup_tool/shell/pictures/tool_icons.h"

#include <algorithm>
#include <span>

namespace zenthra {
namespace {

QColor Lightened(const QColor& color, float amount)
{
    const QColor hsl = color.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::min(hsl.lightnessF() + amount, 1.0F));
}

QColor Greyed(const QColor& color)
{
    const int level = (3 * color.red() + 6 * color.green() + color.blue()) / 10;
    return {level, level, level};
}

/// Changes the colour of every pixel, and leaves its transparency alone.
template <class Change>
QImage Recoloured(const QImage& source, Change change)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            if (qAlpha(pixel) != 0)
                pixel = (change(QColor(pixel)).rgb() & RGB_MASK) | (pixel & ~RGB_MASK);
        }
    }
    return image;
}

} // namespace

QImage MakeNormalImage(const QImage& hot)
{
    return Recoloured(hot, [](const QColor& color) { return Lightened(color, 0.08F); });
}

QImage MakeDisabledImage(const QImage& hot)
{
    return Recoloured(hot, [](const QColor& color) { return Lightened(Greyed(color), 0.24F); });
}

} // namespace zenthra
