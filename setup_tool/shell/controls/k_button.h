#pragma once

#include "interfaces/k_button.h"
#include "platform/qt/control_host.h"

#include <functional>

namespace zenthra {

/// What a button starts with. Caption, font and colour are the same in all of its looks.
struct ButtonProperties {
    /// The objectName.
    std::string name;
    std::string caption;
    std::string tip;
    /// The media glyphs of "Webdings" and "Wingdings 3" are drawn whether or not those fonts are installed.
    FontDescription font = {.face = "MS Sans Serif", .points = 8.25};
    OleColor textColor = kColorButtonText;
    OleColor backColor = kColorButtonFace;
    bool enabled = true;
    /// Is run through RunHandler(). It may pump messages, and may destroy the button.
    std::function<void()> onClick;
};

/// A button on one of Ombrix's forms. Each member throws CDispatchException when the control refuses, or
/// could not be created.
class CkButton : public CControlHost, private IkButtonEvents {
public:
    explicit CkButton(const ButtonProperties& properties, QWidget* parent = nullptr);
    ~CkButton() override;

    static const Guid& GetClsid() { return CLSID_kButton; }
    /// For what has no member here.
    IkButton& Button() const { return Interface<IkButton>(); }

    void OnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
    void DoClick() { ThrowIfFailed(Button().DoClick(false)); }

    /// Sets the control's property. The widget stays enabled.
    void SetEnabled(bool enabled) { ThrowIfFailed(Button().put_Enabled(enabled)); }
    /// Whether the button takes a click: neither the property nor the widget is disabled.
    bool GetEnabled() const;

    void SetTextStatic(std::string_view text) { ThrowIfFailed(Button().put_TextStatic(text)); }
    void SetTextHover(std::string_view text) { ThrowIfFailed(Button().put_TextHover(text)); }
    void SetTextPush(std::string_view text) { ThrowIfFailed(Button().put_TextPush(text)); }
    /// Sets all three texts.
    void SetCaption(std::string_view text);
    std::string GetCaption() const;

private:
    void Click() override;

    std::function<void()> m_onClick;
};

} // namespace zenthra
