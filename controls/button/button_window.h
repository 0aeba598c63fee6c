#pragma once

#include "controls/button/button_style.h"
#include "controls/button/caption.h"
#include "controls/common/control_base.h"

#include <QBasicTimer>

namespace zenthra {

/// The button as a window: how mouse, keys and focus move it between its looks, and when it clicks.
class CButtonWindow : public CControlBase {
public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    CButtonWindow();

    /// False while disabled.
    bool Click(bool animate);
    /// Back to the static or the disabled look, as the style says, with no click under way.
    void Rest();
    void GrabMnemonic();

    ButtonStyle m_style;
    char16_t m_nMnemonic = 0;
    CConnectionPoint<IDispatch> m_dispatchSinks;
    CConnectionPoint<IkButtonEvents> m_clickSinks;

private:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    bool IsDisabled() const { return !m_style.enabled || !isEnabled(); }
    void SetState(ButtonState state);
    CButtonWindow* ButtonUnder(const QMouseEvent& event) const;
    void Release();
    void Fire_Click();

    /// Never Disabled: that look covers this one.
    ButtonState m_state = ButtonState::Static;
    bool m_keyDown = false;
    bool m_pressedOnForm = false;
    int m_shortcut = 0;
    QBasicTimer m_animation;
    mutable CCaptions m_captions;
};

} // namespace zenthra
