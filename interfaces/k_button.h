#pragma once

// Brevin: a push button with a caption, colour, font, picture and frame for each of its looks.

#include "interfaces/control.h"
#include "platform/guid.h"

#include <string>
#include <string_view>

namespace zenthra {

/// ProgID "Brevin.kButton.1".
inline constexpr Guid CLSID_kButton = MakeGuid("{8B41E0A7-52D9-4F6C-9C38-D17A05E6B2F4}");
/// ProgID "Brevin.kButtonPropPage.1"; an IPropertyPage.
inline constexpr Guid CLSID_kButtonPropPage = MakeGuid("{8B41E0A8-52D9-4F6C-9C38-D17A05E6B2F4}");

enum kAppearanceEnum : std::int32_t {
    kFlat,
    kBorder,
    k3dBorderRaised,
    k3dBorderSunken,
    k3dLow,
    k3dHigh,
    k3dLowWithBorder,
    k3dHighWithBorder,
};

/// Where the picture stands, seen from the caption.
enum kAlignmentEnum : std::int32_t { kLeft, kCenter, kRight, kTop, kBottom };

/// How the focus shows: as a dotted rectangle, as the hover look, or as both.
enum kFocusEnum : std::int32_t { kNone, kDrawRect, kSetHover, kBoth };

/// The dispatch identifiers of the button's own members.
namespace button_id {
enum : DispId {
    kPictureAlignment = 1,
    kAppearanceStatic = 2,
    kAppearanceHover = 3,
    kAppearancePush = 4,
    kHighlightColor = 5,
    kShadowColor = 6,
    kTextStatic = 7,
    kTextHover = 8,
    kTextPush = 9,
    kTextStaticColor = 10,
    kTextHoverColor = 11,
    kTextPushColor = 12,
    kFontStatic = 13,
    kFontHover = 14,
    kFontPush = 15,
    kPictureSpacing = 16,
    kPictureStatic = 17,
    kPictureHover = 18,
    kPicturePush = 19,
    kPictureDisabled = 20,
    kHoverEnabled = 21,
    kShowFocus = 22,
    kShowStateAsFlat = 23,
    kDoClick = 24,
};
} // namespace button_id

/// The groups of a property browser. The negative ones are the browser's own, and it knows their names.
enum class PropertyCategory : std::int32_t {
    Text = -9,
    Appearance = -5,
    Font = -3,
    Pictures = 1,
    Colors = 2
};

enum class ButtonVerb : std::int32_t { Properties = 1, About = 2 };

class IkButtonEvents {
public:
    virtual ~IkButtonEvents() = default;

    /// May pump messages, and may destroy the button.
    virtual void Click() = 0;
};

/// A put stores any value, unless a property sink refuses it. A font without a face is the form's font.
class IkButton : public IDispatch {
public:
    /// The sinks of _IkButtonEvents, whose one event is DISPID_CLICK. They hear of a click first.
    virtual CConnectionPoint<IDispatch>& DispatchSinks() = 0;
    virtual CConnectionPoint<IkButtonEvents>& ClickSinks() = 0;

    /// The character that clicks the button together with Alt; 0 for none.
    virtual char16_t Mnemonic() const = 0;
    virtual Result DoVerb(ButtonVerb verb) = 0;
    virtual Result MapPropertyToCategory(DispId id, PropertyCategory& category) = 0;
    virtual Result GetCategoryName(PropertyCategory category, std::string& name) = 0;

    virtual Result AboutBox() = 0;
    /// Clicks at once or, animated, after showing the pushed look for 100 ms. kFalse while disabled.
    virtual Result DoClick(bool animate) = 0;

    virtual Result get_BackColor(OleColor& value) = 0;
    virtual Result put_BackColor(OleColor value) = 0;
    virtual Result get_BorderColor(OleColor& value) = 0;
    virtual Result put_BorderColor(OleColor value) = 0;
    virtual Result get_Enabled(bool& value) = 0;
    virtual Result put_Enabled(bool value) = 0;
    virtual Result get_PictureAlignment(kAlignmentEnum& value) = 0;
    virtual Result put_PictureAlignment(kAlignmentEnum value) = 0;
    virtual Result get_AppearanceStatic(kAppearanceEnum& value) = 0;
    virtual Result put_AppearanceStatic(kAppearanceEnum value) = 0;
    virtual Result get_AppearanceHover(kAppearanceEnum& value) = 0;
    virtual Result put_AppearanceHover(kAppearanceEnum value) = 0;
    virtual Result get_AppearancePush(kAppearanceEnum& value) = 0;
    virtual Result put_AppearancePush(kAppearanceEnum value) = 0;
    virtual Result get_HighlightColor(OleColor& value) = 0;
    virtual Result put_HighlightColor(OleColor value) = 0;
    virtual Result get_ShadowColor(OleColor& value) = 0;
    virtual Result put_ShadowColor(OleColor value) = 0;
    virtual Result get_TextStatic(std::string& value) = 0;
    virtual Result put_TextStatic(std::string_view value) = 0;
    virtual Result get_TextHover(std::string& value) = 0;
    virtual Result put_TextHover(std::string_view value) = 0;
    virtual Result get_TextPush(std::string& value) = 0;
    virtual Result put_TextPush(std::string_view value) = 0;
    virtual Result get_TextStaticColor(OleColor& value) = 0;
    virtual Result put_TextStaticColor(OleColor value) = 0;
    virtual Result get_TextHoverColor(OleColor& value) = 0;
    virtual Result put_TextHoverColor(OleColor value) = 0;
    virtual Result get_TextPushColor(OleColor& value) = 0;
    virtual Result put_TextPushColor(OleColor value) = 0;
    virtual Result get_FontStatic(FontDescription& value) = 0;
    virtual Result put_FontStatic(const FontDescription& value) = 0;
    virtual Result get_FontHover(FontDescription& value) = 0;
    virtual Result put_FontHover(const FontDescription& value) = 0;
    virtual Result get_FontPush(FontDescription& value) = 0;
    virtual Result put_FontPush(const FontDescription& value) = 0;
    virtual Result get_PictureSpacing(std::int16_t& value) = 0;
    virtual Result put_PictureSpacing(std::int16_t value) = 0;
    virtual Result get_PictureStatic(Picture& value) = 0;
    virtual Result put_PictureStatic(const Picture& value) = 0;
    virtual Result get_PictureHover(Picture& value) = 0;
    virtual Result put_PictureHover(const Picture& value) = 0;
    virtual Result get_PicturePush(Picture& value) = 0;
    virtual Result put_PicturePush(const Picture& value) = 0;
    virtual Result get_PictureDisabled(Picture& value) = 0;
    virtual Result put_PictureDisabled(const Picture& value) = 0;
    virtual Result get_HoverEnabled(bool& value) = 0;
    virtual Result put_HoverEnabled(bool value) = 0;
    virtual Result get_ShowFocus(kFocusEnum& value) = 0;
    virtual Result put_ShowFocus(kFocusEnum value) = 0;
    virtual Result get_ShowStateAsFlat(bool& value) = 0;
    virtual Result put_ShowStateAsFlat(bool value) = 0;

    Result Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result) final;
};

} // namespace zenthra
