/*
 * Puts an IkButton control behind a Qt widget. The constructor copies the starting properties into
 * the control and then subscribes to its clicks, which come back through Click() to the stored
 * handler. A property call that the control refuses leaves as an exception.
 */
#include "setup_tool/shell/controls/k_button.h"

#include "setup_tool/shell/handler.h"

namespace zenthra {

CkButton::CkButton(const ButtonProperties& properties, QWidget* parent)
    : CControlHost(GetClsid(), parent), m_onClick(properties.onClick)
{
    setObjectName(QString::fromStdString(properties.name));
    setToolTip(QString::fromStdString(properties.tip));
    if (!IsCreated())
        return;

    IkButton& button = Button();
    for (const auto put : {&IkButton::put_FontStatic, &IkButton::put_FontHover, &IkButton::put_FontPush})
        ThrowIfFailed((button.*put)(properties.font));
    for (const auto put :
         {&IkButton::put_TextStaticColor, &IkButton::put_TextHoverColor, &IkButton::put_TextPushColor})
        ThrowIfFailed((button.*put)(properties.textColor));
    ThrowIfFailed(button.put_BackColor(properties.backColor));
    SetCaption(properties.caption);
    SetEnabled(properties.enabled);
    // Comes last: if a property above is refused, the constructor throws before the control knows
    // this object, whose destructor would then not run to unsubscribe it.
    button.ClickSinks().Advise(*this);
}

CkButton::~CkButton()
{
    if (IsCreated())
        Button().ClickSinks().Unadvise(*this);
}

bool CkButton::GetEnabled() const
{
    bool enabled = false;
    ThrowIfFailed(Button().get_Enabled(enabled));
    return enabled && isEnabled();
}

void CkButton::SetCaption(std::string_view text)
{
    SetTextStatic(text);
    SetTextHover(text);
    SetTextPush(text);
}

std::string CkButton::GetCaption() const
{
    std::string text;
    // The static text stands for all three, so a hover or push text that was set separately does
    // not show up here.
    ThrowIfFailed(Button().get_TextStatic(text));
    return text;
}

void CkButton::Click()
{
    // A copy, because the handler may destroy the button.
    if (const std::function<void()> handler = m_onClick)
        RunHandler(this, handler);
}

} // namespace zenthra
