/*
 * Picks the look and picture for a state, derives the edge colours from the background, and finds
 * a caption's access key. DeriveEdgeColors() converts the background to hue, lightness and
 * saturation, changes only the lightness and converts back.
 */
#include "controls/button/button_style.h"

#include "controls/common/drawing.h"
#include "platform/qt/convert.h"

#include <algorithm>
#include <cmath>

namespace zenthra {
namespace {

constexpr int kFullScale = 240;

// Each component runs from 0 to kFullScale.
struct Hls {
    int hue;
    int lightness;
    int saturation;
};

Hls ToHls(const QColor& color)
{
    const double red = color.red() / 255.0;
    const double green = color.green() / 255.0;
    const double blue = color.blue() / 255.0;
    const double most = std::max({red, green, blue});
    const double chroma = most - std::min({red, green, blue});
    const double lightness = most - chroma / 2;

    // Truncating after 240.9999 maps a full share to 240 and absorbs small rounding errors above
    // 1.
    const auto scaled = [](double share) { return static_cast<int>(share * 240.9999); };
    if (chroma == 0)
        return {0, scaled(lightness), 0};
    // Adding 6 keeps the remainder positive for reds that lean to blue. Pure red, green and blue
    // give hues 0, 80 and 160.
    const double sextant = most == red     ? std::fmod((green - blue) / chroma + 6, 6)
                           : most == green ? (blue - red) / chroma + 2
                                           : (red - green) / chroma + 4;
    return {scaled(sextant / 6), scaled(lightness), scaled(chroma / (1 - std::abs(2 * lightness - 1)))};
}

OleColor WithLightness(const Hls& color, int scaledLightness)
{
    const double lightness = 1.0 * scaledLightness / kFullScale;
    const double reach = std::min(lightness, 1 - lightness) * color.saturation / kFullScale;
    const auto channel = [&](int phase) {
        // Hue 0, saturation 240 and lightness 120 give swings of -1, 1 and 1 for the phases 0, 8
        // and 4: pure red.
        const double twelfth = std::fmod(phase + 12.0 * color.hue / kFullScale, 12);
        const double swing = std::clamp(std::min(twelfth - 3, 9 - twelfth), -1.0, 1.0);
        return static_cast<int>((lightness - reach * swing) * 255.9999);
    };
    return FromQColor({channel(0), channel(8), channel(4)});
}

} // namespace

const ButtonLook& ButtonStyle::Look(ButtonState state) const
{
    // Static and Disabled share the normal look.
    return state == ButtonState::Hover ? hover : state == ButtonState::Pushed ? pushed : normal;
}

const Picture& ButtonStyle::PictureFor(ButtonState state) const
{
    return state == ButtonState::Disabled && !disabledPicture.empty() ? disabledPicture : Look(state).picture;
}

void ButtonStyle::DeriveEdgeColors(const QPalette& palette)
{
    if (back == kColorButtonFace) {
        shadow = kColorButtonShadow;
        highlight = kColorButtonHighlight;
        return;
    }
    const Hls color = ToHls(TranslateColor(back, palette));
    // Division comes first, in integers: lightness 100 gives a shadow of 33 * 2 = 66 and a
    // highlight of 100 + 70 = 170.
    shadow = WithLightness(color, color.lightness / 3 * 2);
    highlight = WithLightness(color, color.lightness + (kFullScale - color.lightness) / 2);
}

char16_t FindMnemonic(std::string_view caption)
{
    const QString text = ToQString(caption);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        // The increment consumes the character after "&", so "&&" counts as a literal ampersand:
        // "A && &b" gives "B". A lone "&" at the end is never reached.
        if (text[++i] != '&')
            return text[i].toUpper().unicode();
    }
    return 0;
}

} // namespace zenthra
