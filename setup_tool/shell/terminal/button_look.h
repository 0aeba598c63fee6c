#pragma once

// The look that the buttons of the terminal and the toolbox share.

#include "platform/ole_color.h"

namespace zenthra {

class CkButton;
struct ButtonProperties;

constexpr OleColor Rgb(OleColor red, OleColor green, OleColor blue)
{
    return red | green << 8 | blue << 16;
}

struct ButtonTint {
    OleColor back;
    OleColor highlight;
    OleColor shadow;
};

inline constexpr ButtonTint kScriptTint{Rgb(235, 236, 213), Rgb(246, 246, 235), Rgb(187, 189, 109)};
inline constexpr ButtonTint kPlainTint{Rgb(226, 226, 226), Rgb(241, 241, 241), Rgb(151, 151, 151)};
inline constexpr ButtonTint kActionTint{Rgb(235, 230, 226), Rgb(245, 242, 240), Rgb(172, 150, 134)};
inline constexpr ButtonTint kStateTint{Rgb(235, 227, 226), Rgb(245, 241, 240), Rgb(172, 138, 134)};
inline constexpr ButtonTint kQueryTint{Rgb(231, 234, 227), Rgb(243, 245, 241), Rgb(155, 168, 139)};

/// For a layout to adopt. Its text is black unless the properties name a colour.
CkButton* NewTintedButton(ButtonProperties properties, const ButtonTint& tint);

} // namespace zenthra
