/*
 * Lays the control's properties over the style and the sinks that the window class holds. Getters
 * hand out a field of m_style through Answer; plain setters go through Put, which stores the value
 * inside Edit and asks for a new layout. The setters for the background, the enabled flag and the
 * static text are defined apart, since they have further effects. Three looks repeat the same five
 * properties: Static stands for the style's normal look, Hover for hover and Push for pushed.
 */
#pragma once

#include "controls/button/button_window.h"

namespace zenthra {

/// The button control: the rules of its properties.
class CkButtonCtrl final : public CButtonWindow, public IkButton {
public:
    // Replaces the whole style, so any property set earlier is lost.
    void InitNew() override;

    // Both sink lists live in the window class, whose Fire_Click calls the dispatch sinks first
    // and the click sinks after them.
    CConnectionPoint<IDispatch>& DispatchSinks() override { return m_dispatchSinks; }
    CConnectionPoint<IkButtonEvents>& ClickSinks() override { return m_clickSinks; }
    // In upper case, and 0 when the static text marks no character. It follows InitNew and
    // put_TextStatic, the two callers of GrabMnemonic.
    char16_t Mnemonic() const override { return m_nMnemonic; }
    // Knows About and Properties; any other verb is answered with kInvalidArgument.
    Result DoVerb(ButtonVerb verb) override;
    // On failure the category is left as it was.
    Result MapPropertyToCategory(DispId id, PropertyCategory& category) override;
    Result GetCategoryName(PropertyCategory category, std::string& name) override;

    Result AboutBox() override;
    // A disabled button answers kFalse, which is not reported as an error. With animation kOk
    // means that the click has begun: the sinks are called when the timer ends, and not at all if
    // the button is disabled before that.
    Result DoClick(bool animate) override { return {Click(animate) ? kOk : kFalse}; }

    Result get_BackColor(OleColor& value) override { return Answer(value, m_style.back); }
    // May change highlight and shadow as well.
    Result put_BackColor(OleColor value) override;
    Result get_BorderColor(OleColor& value) override { return Answer(value, m_style.border); }
    Result put_BorderColor(OleColor value) override { return Put(DISPID_BORDERCOLOR, m_style.border, value); }
    Result get_HighlightColor(OleColor& value) override { return Answer(value, m_style.highlight); }
    // A value set here lasts until InitNew, or until a background set outside user mode derives
    // the edges again.
    Result put_HighlightColor(OleColor value) override
    {
        return Put(button_id::kHighlightColor, m_style.highlight, value);
    }
    Result get_ShadowColor(OleColor& value) override { return Answer(value, m_style.shadow); }
    // Replaced on the same occasions as the highlight.
    Result put_ShadowColor(OleColor value) override
    {
        return Put(button_id::kShadowColor, m_style.shadow, value);
    }
    // Tells of the style's flag alone. A button disabled through its Qt parent still answers true,
    // though it looks and acts disabled.
    Result get_Enabled(bool& value) override { return Answer(value, m_style.enabled); }
    Result put_Enabled(bool value) override;
    Result get_HoverEnabled(bool& value) override { return Answer(value, m_style.hoverEnabled); }
    // Governs the mouse only: focus can still bring the hover look, as ShowFocus says. A button
    // already in that look keeps it until the next change of state.
    Result put_HoverEnabled(bool value) override
    {
        return Put(button_id::kHoverEnabled, m_style.hoverEnabled, value);
    }
    Result get_ShowFocus(kFocusEnum& value) override { return Answer(value, m_style.showFocus); }
    // The hover part is read when focus comes or goes, so a button that has the focus already does
    // not change its state at once.
    Result put_ShowFocus(kFocusEnum value) override
    {
        return Put(button_id::kShowFocus, m_style.showFocus, value);
    }
    Result get_ShowStateAsFlat(bool& value) override { return Answer(value, m_style.stateAsFlat); }
    Result put_ShowStateAsFlat(bool value) override
    {
        return Put(button_id::kShowStateAsFlat, m_style.stateAsFlat, value);
    }
    Result get_PictureAlignment(kAlignmentEnum& value) override { return Answer(value, m_style.alignment); }
    Result put_PictureAlignment(kAlignmentEnum value) override
    {
        return Put(button_id::kPictureAlignment, m_style.alignment, value);
    }
    Result get_PictureSpacing(std::int16_t& value) override { return Answer(value, m_style.spacing); }
    Result put_PictureSpacing(std::int16_t value) override
    {
        return Put(button_id::kPictureSpacing, m_style.spacing, value);
    }
    Result get_PictureDisabled(Picture& value) override { return Answer(value, m_style.disabledPicture); }
    // The one property of the disabled state; it has no text, font or appearance to set.
    Result put_PictureDisabled(const Picture& value) override
    {
        return Put(button_id::kPictureDisabled, m_style.disabledPicture, value);
    }

    Result get_AppearanceStatic(kAppearanceEnum& value) override
    {
        return Answer(value, m_style.normal.appearance);
    }
    Result put_AppearanceStatic(kAppearanceEnum value) override
    {
        return Put(button_id::kAppearanceStatic, m_style.normal.appearance, value);
    }
    Result get_TextStatic(std::string& value) override { return Answer(value, m_style.normal.text); }
    // Leaves the hover and pushed texts alone. They start as "Hover" and "Push", so a caption
    // meant for all three looks has to be set three times.
    Result put_TextStatic(std::string_view value) override;
    Result get_TextStaticColor(OleColor& value) override { return Answer(value, m_style.normal.color); }
    // Colour is no part of a kept caption, so a new one causes no new text layout.
    Result put_TextStaticColor(OleColor value) override
    {
        return Put(button_id::kTextStaticColor, m_style.normal.color, value);
    }
    Result get_FontStatic(FontDescription& value) override { return Answer(value, m_style.normal.font); }
    // An empty face stands for the form's font. "MS Sans Serif" takes the form's family but keeps
    // the size given here.
    Result put_FontStatic(const FontDescription& value) override
    {
        return Put(button_id::kFontStatic, m_style.normal.font, value);
    }
    Result get_PictureStatic(Picture& value) override { return Answer(value, m_style.normal.picture); }
    Result put_PictureStatic(const Picture& value) override
    {
        return Put(button_id::kPictureStatic, m_style.normal.picture, value);
    }

    Result get_AppearanceHover(kAppearanceEnum& value) override
    {
        return Answer(value, m_style.hover.appearance);
    }
    Result put_AppearanceHover(kAppearanceEnum value) override
    {
        return Put(button_id::kAppearanceHover, m_style.hover.appearance, value);
    }
    Result get_TextHover(std::string& value) override { return Answer(value, m_style.hover.text); }
    // A single "&" underlines a character in this look but sets no Alt key; that comes from the
    // static text.
    Result put_TextHover(std::string_view value) override
    {
        return Put(button_id::kTextHover, m_style.hover.text, value);
    }
    Result get_TextHoverColor(OleColor& value) override { return Answer(value, m_style.hover.color); }
    Result put_TextHoverColor(OleColor value) override
    {
        return Put(button_id::kTextHoverColor, m_style.hover.color, value);
    }
    Result get_FontHover(FontDescription& value) override { return Answer(value, m_style.hover.font); }
    // With the same text and font as another look, the two share one text layout.
    Result put_FontHover(const FontDescription& value) override
    {
        return Put(button_id::kFontHover, m_style.hover.font, value);
    }
    Result get_PictureHover(Picture& value) override { return Answer(value, m_style.hover.picture); }
    Result put_PictureHover(const Picture& value) override
    {
        return Put(button_id::kPictureHover, m_style.hover.picture, value);
    }

    // The pushed look shows while the mouse or a click key is down, and for the 100 milliseconds
    // of an animated click.
    Result get_AppearancePush(kAppearanceEnum& value) override
    {
        return Answer(value, m_style.pushed.appearance);
    }
    Result put_AppearancePush(kAppearanceEnum value) override
    {
        return Put(button_id::kAppearancePush, m_style.pushed.appearance, value);
    }
    Result get_TextPush(std::string& value) override { return Answer(value, m_style.pushed.text); }
    Result put_TextPush(std::string_view value) override
    {
        return Put(button_id::kTextPush, m_style.pushed.text, value);
    }
    Result get_TextPushColor(OleColor& value) override { return Answer(value, m_style.pushed.color); }
    Result put_TextPushColor(OleColor value) override
    {
        return Put(button_id::kTextPushColor, m_style.pushed.color, value);
    }
    Result get_FontPush(FontDescription& value) override { return Answer(value, m_style.pushed.font); }
    Result put_FontPush(const FontDescription& value) override
    {
        return Put(button_id::kFontPush, m_style.pushed.font, value);
    }
    Result get_PicturePush(Picture& value) override { return Answer(value, m_style.pushed.picture); }
    Result put_PicturePush(const Picture& value) override
    {
        return Put(button_id::kPicturePush, m_style.pushed.picture, value);
    }

private:
    // Gives the base class the control's own IDispatch part; the reference carries no ownership.
    IDispatch& Dispatch() override { return *this; }
    // Passes ids and storage forms alone, without touching m_style itself.
    void ExchangeProperties(CPropertyExchange& exchange) override;

    // Member and value have types of their own because a text arrives as a string_view and is
    // stored as a std::string.
    template <class Member, class T>
    Result Put(DispId id, Member& member, const T& value)
    {
        // The function holds references to the arguments, so it is good only while Put runs. The
        // layout is told after the store, as the size hint is worked out from m_style; colours
        // take the same way although they do not alter the size.
        return Edit(id, [&] {
            member = value;
            updateGeometry();
        });
    }
};

} // namespace zenthra
