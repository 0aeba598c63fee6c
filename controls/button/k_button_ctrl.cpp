/*
 * Holds the button's defaults, its stored properties, its verbs and its class table, along with
 * the setters that do more than store a value. One table of properties drives both the stream and
 * the lookup of categories. The setters change m_style inside a function handed to Edit, and
 * whatever depends on the new value, such as the mnemonic or the edge colours, is brought up to
 * date in that same function.
 */
#include "controls/button/k_button_ctrl.h"

#include "controls/button/about_dialog.h"
#include "controls/button/property_page.h"
#include "platform/qt/modal.h"
#include "platform/server_module.h"

namespace zenthra {
namespace {

// A row without a category, such as the one for the enabled flag, is still exchanged with the
// stream, but MapPropertyToCategory answers it with a failure.
struct ButtonProperty {
    DispId id;
    StoredAs form;
    std::optional<PropertyCategory> category;
};

/// In the order of the stream.
constexpr ButtonProperty kButtonProperties[] = {
    {DISPID_BACKCOLOR, StoredAs::Color, PropertyCategory::Colors},
    {DISPID_BORDERCOLOR, StoredAs::Color, PropertyCategory::Colors},
    {DISPID_ENABLED, StoredAs::Bool},
    {button_id::kPictureAlignment, StoredAs::Int32, PropertyCategory::Appearance},
    {button_id::kHoverEnabled, StoredAs::Bool},
    {button_id::kTextPushColor, StoredAs::Color, PropertyCategory::Colors},
    {button_id::kTextHoverColor, StoredAs::Color, PropertyCategory::Colors},
    {button_id::kTextStaticColor, StoredAs::Color, PropertyCategory::Colors},
    {button_id::kTextPush, StoredAs::Text, PropertyCategory::Text},
    {button_id::kTextStatic, StoredAs::Text, PropertyCategory::Text},
    {button_id::kTextHover, StoredAs::Text, PropertyCategory::Text},
    {button_id::kPictureSpacing, StoredAs::Int16, PropertyCategory::Appearance},
    {button_id::kAppearanceStatic, StoredAs::Int32, PropertyCategory::Appearance},
    {button_id::kAppearanceHover, StoredAs::Int32, PropertyCategory::Appearance},
    {button_id::kAppearancePush, StoredAs::Int32, PropertyCategory::Appearance},
    {button_id::kPicturePush, StoredAs::PictureObject, PropertyCategory::Pictures},
    {button_id::kPictureHover, StoredAs::PictureObject, PropertyCategory::Pictures},
    {button_id::kPictureStatic, StoredAs::PictureObject, PropertyCategory::Pictures},
    {button_id::kPictureDisabled, StoredAs::PictureObject, PropertyCategory::Pictures},
    {button_id::kFontHover, StoredAs::FontObject, PropertyCategory::Font},
    {button_id::kFontStatic, StoredAs::FontObject, PropertyCategory::Font},
    {button_id::kFontPush, StoredAs::FontObject, PropertyCategory::Font},
    {button_id::kHighlightColor, StoredAs::Color, PropertyCategory::Colors},
    {button_id::kShadowColor, StoredAs::Color, PropertyCategory::Colors},
    {button_id::kShowFocus, StoredAs::Int32, PropertyCategory::Appearance},
    {button_id::kShowStateAsFlat, StoredAs::Bool, PropertyCategory::Appearance},
};

// Pairs each class id with its names and the function that creates the object; the property page
// has a row of its own beside the control.
constexpr ClassEntry kButtonClasses[] = {
    {CLSID_kButton, "Brevin.kButton.1", "Brevin.kButton", "kButton Class", &Create<CkButtonCtrl>},
    {CLSID_kButtonPropPage, "Brevin.kButtonPropPage.1", "Brevin.kButtonPropPage", "kButtonPropPage Class",
     &Create<CkButtonPage>},
};

} // namespace

void CkButtonCtrl::InitNew()
{
    // Assigning a whole style puts all fields not named here back to their defaults, the three
    // texts and fonts among them. What follows reads the new style, so this has to come first.
    m_style = {.back = Ambient().backColor.value_or(kColorButtonFace)};
    for (ButtonLook* look : {&m_style.normal, &m_style.hover, &m_style.pushed})
        look->color = Ambient().foreColor.value_or(kColorButtonText);
    // Works from the background set above.
    m_style.DeriveEdgeColors(palette());
    // The static text has been replaced, so the shortcut of the old one must go.
    GrabMnemonic();
    Rest();
    updateGeometry();
    Redraw();
}

void CkButtonCtrl::ExchangeProperties(CPropertyExchange& exchange)
{
    // Table order is stream order: moving a row changes where its value and those after it are
    // found.
    for (const ButtonProperty& stored : kButtonProperties)
        exchange.Value(stored.id, stored.form);
}

Result CkButtonCtrl::DoVerb(ButtonVerb verb)
{
    if (verb == ButtonVerb::About)
        return AboutBox();
    if (verb != ButtonVerb::Properties)
        return {kInvalidArgument, "The button has no such verb."};
    // The pointer shares ownership with the control while pointing at its IDispatch part, which
    // keeps the button alive as long as the dialog holds it.
    EditButtonProperties(std::shared_ptr<IDispatch>(shared_from_this(), this));
    return {};
}

Result CkButtonCtrl::MapPropertyToCategory(DispId id, PropertyCategory& category)
{
    // An unknown id and a known one without a category end in the same failure.
    for (const ButtonProperty& known : kButtonProperties) {
        if (known.id == id && known.category)
            return Answer(category, *known.category);
    }
    return {kFail, "The property belongs to no category."};
}

Result CkButtonCtrl::GetCategoryName(PropertyCategory category, std::string& name)
{
    // The text, appearance and font categories are used in the table too, but get no name from
    // here.
    switch (category) {
    case PropertyCategory::Pictures: return Answer(name, "Picture");
    case PropertyCategory::Colors: return Answer(name, "Color");
    default: return {kFail, "The category is not the button's own."};
    }
}

Result CkButtonCtrl::AboutBox()
{
    CkButtonAboutDlg dialog;
    RunModal(dialog);
    return {};
}

Result CkButtonCtrl::put_BackColor(OleColor value)
{
    return Edit(DISPID_BACKCOLOR, [&] {
        m_style.back = value;
        // Outside user mode a new background replaces highlight and shadow, even those set by
        // hand. In user mode they keep their values.
        if (!Ambient().userMode)
            m_style.DeriveEdgeColors(palette());
    });
}

Result CkButtonCtrl::put_Enabled(bool value)
{
    return Edit(DISPID_ENABLED, [&] {
        m_style.enabled = value;
        // Sets the focus policy to match and, when disabling, drops an animated click that is
        // still waiting. It must follow the assignment, as it reads the flag.
        Rest();
    });
}

Result CkButtonCtrl::put_TextStatic(std::string_view value)
{
    // Does not use Put, because the mnemonic is taken from this text and has to be grabbed again.
    return Edit(button_id::kTextStatic, [&] {
        m_style.normal.text = value;
        GrabMnemonic();
        updateGeometry();
    });
}

} // namespace zenthra

ZENTHRA_EXPORT_SERVER(zenthra::kButtonClasses)
