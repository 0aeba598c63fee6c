/*
 * Converts text, colours and fonts between the suite's plain types and Qt's, in pairs of functions
 * that keep no state.
 */
#include "platform/qt/convert.h"

#include <algorithm>

namespace zenthra {

QString ToWidgetText(std::string_view text)
{
    // The pair goes first: "a\r\nb" gives one line break, where replacing the lone CR first would
    // give two.
    return ToQString(text).replace("\r\n", "\n").replace('\r', '\n');
}

std::string FromWidgetText(QString text)
{
    return text.replace('\n', "\r\n").toStdString();
}

QColor ToQColor(std::uint32_t color)
{
    // 0x00FF8000 gives red 0, green 128 and blue 255; the top byte is dropped.
    const auto channel = [color](int shift) { return static_cast<int>((color >> shift) & 0xFFU); };
    return {channel(0), channel(8), channel(16)};
}

std::uint32_t FromQColor(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red() | color.green() << 8 | color.blue() << 16);
}

QFont ToQFont(const FontDescription& description)
{
    constexpr double kLargestPoints = 500;
    QFont font(ToQString(description.face));
    // A size of zero or less leaves Qt's default size.
    if (description.points > 0)
        font.setPointSizeF(std::clamp(description.points, 1.0, kLargestPoints));
    if (description.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::min<int>(description.weight, QFont::Black)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikethrough);
    return font;
}

FontDescription FromQFont(const QFont& font)
{
    // A font sized in pixels reports -1 points, which ToQFont() skips.
    return {.face = font.family().toStdString(),
            .points = font.pointSizeF(),
            .weight = static_cast<std::int16_t>(font.weight()),
            .italic = font.italic(),
            .underline = font.underline(),
            .strikethrough = font.strikeOut()};
}

} // namespace zenthra
