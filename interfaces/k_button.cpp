#include "interfaces/k_button.h"

#include "platform/dispatch_table.h"

namespace zenthra {

Result IkButton::Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result)
{
    static constexpr DispatchEntry<IkButton> kMembers[] = {
        Method<&IkButton::AboutBox>(DISPID_ABOUTBOX),
        Method<&IkButton::DoClick>(button_id::kDoClick),
        Get<&IkButton::get_BackColor>(DISPID_BACKCOLOR),
        Put<&IkButton::put_BackColor>(DISPID_BACKCOLOR),
        Get<&IkButton::get_BorderColor>(DISPID_BORDERCOLOR),
        Put<&IkButton::put_BorderColor>(DISPID_BORDERCOLOR),
        Get<&IkButton::get_Enabled>(DISPID_ENABLED),
        Put<&IkButton::put_Enabled>(DISPID_ENABLED),
        Get<&IkButton::get_PictureAlignment>(button_id::kPictureAlignment),
        Put<&IkButton::put_PictureAlignment>(button_id::kPictureAlignment),
        Get<&IkButton::get_AppearanceStatic>(button_id::kAppearanceStatic),
        Put<&IkButton::put_AppearanceStatic>(button_id::kAppearanceStatic),
        Get<&IkButton::get_AppearanceHover>(button_id::kAppearanceHover),
        Put<&IkButton::put_AppearanceHover>(button_id::kAppearanceHover),
        Get<&IkButton::get_AppearancePush>(button_id::kAppearancePush),
        Put<&IkButton::put_AppearancePush>(button_id::kAppearancePush),
        Get<&IkButton::get_HighlightColor>(button_id::kHighlightColor),
        Put<&IkButton::put_HighlightColor>(button_id::kHighlightColor),
        Get<&IkButton::get_ShadowColor>(button_id::kShadowColor),
        Put<&IkButton::put_ShadowColor>(button_id::kShadowColor),
        Get<&IkButton::get_TextStatic>(button_id::kTextStatic),
        Put<&IkButton::put_TextStatic>(button_id::kTextStatic),
        Get<&IkButton::get_TextHover>(button_id::kTextHover),
        Put<&IkButton::put_TextHover>(button_id::kTextHover),
        Get<&IkButton::get_TextPush>(button_id::kTextPush),
        Put<&IkButton::put_TextPush>(button_id::kTextPush),
        Get<&IkButton::get_TextStaticColor>(button_id::kTextStaticColor),
        Put<&IkButton::put_TextStaticColor>(button_id::kTextStaticColor),
        Get<&IkButton::get_TextHoverColor>(button_id::kTextHoverColor),
        Put<&IkButton::put_TextHoverColor>(button_id::kTextHoverColor),
        Get<&IkButton::get_TextPushColor>(button_id::kTextPushColor),
        Put<&IkButton::put_TextPushColor>(button_id::kTextPushColor),
        Get<&IkButton::get_FontStatic>(button_id::kFontStatic),
        Put<&IkButton::put_FontStatic>(button_id::kFontStatic),
        Get<&IkButton::get_FontHover>(button_id::kFontHover),
        Put<&IkButton::put_FontHover>(button_id::kFontHover),
        Get<&IkButton::get_FontPush>(button_id::kFontPush),
        Put<&IkButton::put_FontPush>(button_id::kFontPush),
        Get<&IkButton::get_PictureSpacing>(button_id::kPictureSpacing),
        Put<&IkButton::put_PictureSpacing>(button_id::kPictureSpacing),
        Get<&IkButton::get_PictureStatic>(button_id::kPictureStatic),
        Put<&IkButton::put_PictureStatic>(button_id::kPictureStatic),
        Get<&IkButton::get_PictureHover>(button_id::kPictureHover),
        Put<&IkButton::put_PictureHover>(button_id::kPictureHover),
        Get<&IkButton::get_PicturePush>(button_id::kPicturePush),
        Put<&IkButton::put_PicturePush>(button_id::kPicturePush),
        Get<&IkButton::get_PictureDisabled>(button_id::kPictureDisabled),
        Put<&IkButton::put_PictureDisabled>(button_id::kPictureDisabled),
        Get<&IkButton::get_HoverEnabled>(button_id::kHoverEnabled),
        Put<&IkButton::put_HoverEnabled>(button_id::kHoverEnabled),
        Get<&IkButton::get_ShowFocus>(button_id::kShowFocus),
        Put<&IkButton::put_ShowFocus>(button_id::kShowFocus),
        Get<&IkButton::get_ShowStateAsFlat>(button_id::kShowStateAsFlat),
        Put<&IkButton::put_ShowStateAsFlat>(button_id::kShowStateAsFlat),
    };
    // The argument of DoClick is optional.
    if (id == button_id::kDoClick && kind == InvokeKind::Method && arguments.empty())
        return DoClick(false);
    return InvokeByTable(*this, kMembers, id, kind, arguments, result);
}

} // namespace zenthra
