/*
 * Builds a button in the shared look. The tint's background and the text colour go into the
 * properties before the button is constructed; the rest is set afterwards on the control behind
 * it. Every put call is checked, so if one throws, the unique_ptr destroys the half-styled button.
 */
#include "setup_tool/shell/terminal/button_look.h"

#include "setup_tool/shell/controls/k_button.h"

namespace zenthra {

CkButton* NewTintedButton(ButtonProperties properties, const ButtonTint& tint)
{
    properties.backColor = tint.back;
    // kColorButtonText counts as no colour named, so a caller who passes it on purpose gets black
    // too.
    if (properties.textColor == kColorButtonText)
        properties.textColor = Rgb(0, 0, 0);
    auto button = std::make_unique<CkButton>(properties);

    IkButton& control = button->Button();
    for (const auto put :
         {&IkButton::put_AppearanceStatic, &IkButton::put_AppearanceHover, &IkButton::put_AppearancePush})
        ThrowIfFailed((control.*put)(k3dLowWithBorder));
    ThrowIfFailed(control.put_HighlightColor(tint.highlight));
    ThrowIfFailed(control.put_ShadowColor(tint.shadow));
    ThrowIfFailed(control.put_BorderColor(kColorWindowText));
    ThrowIfFailed(control.put_TextHoverColor(Rgb(223, 61, 32)));
    ThrowIfFailed(control.put_TextPushColor(Rgb(138, 138, 255)));
    ThrowIfFailed(control.put_PictureSpacing(5));
    ThrowIfFailed(control.put_PictureAlignment(kLeft));
    ThrowIfFailed(control.put_HoverEnabled(true));
    ThrowIfFailed(control.put_ShowStateAsFlat(true));
    ThrowIfFailed(control.put_ShowFocus(kNone));
    // Ownership passes to the caller only after the last call that can throw.
    return button.release();
}

} // namespace zenthra
