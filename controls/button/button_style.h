#pragma once

#include "interfaces/k_button.h"

#include <QPalette>

namespace zenthra {

enum class ButtonState { Static, Hover, Pushed, Disabled };

struct ButtonLook {
    kAppearanceEnum appearance;
    std::string text;
    OleColor color = kColorButtonText;
    FontDescription font = {.face = "MS Sans Serif", .points = 9};
    Picture picture;
};

/// The properties of a button.
struct ButtonStyle {
    ButtonLook normal = {k3dLow, "Static"};
    ButtonLook hover = {k3dHigh, "Hover"};
    ButtonLook pushed = {k3dLow, "Push"};
    Picture disabledPicture;

    OleColor back = kColorButtonFace;
    OleColor border = kColorWindowText;
    OleColor highlight = kColorButtonHighlight;
    OleColor shadow = kColorButtonShadow;

    kAlignmentEnum alignment = kLeft;
    std::int16_t spacing = 5;
    kFocusEnum showFocus = kDrawRect;
    bool stateAsFlat = false;
    bool hoverEnabled = true;
    bool enabled = true;

    const ButtonLook& Look(ButtonState state) const;
    const Picture& PictureFor(ButtonState state) const;
    bool FocusDrawsRect() const { return showFocus == kDrawRect || showFocus == kBoth; }
    bool FocusHovers() const { return showFocus == kSetHover || showFocus == kBoth; }

    /// Makes highlight and shadow a lighter and a darker shade of the background.
    void DeriveEdgeColors(const QPalette& palette);
};

/// The character after the first single "&", in upper case; 0 when there is none.
char16_t FindMnemonic(std::string_view caption);

} // namespace zenthra
