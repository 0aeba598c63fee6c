/*
 * Turns mouse, key, focus, shortcut and timer events into changes of m_state and into clicks.
 * SetState is the one place that writes the state, and it redraws on a real change alone; painting
 * lays the disabled look over it. The ends of mouse presses, key presses and animated clicks meet
 * in Release, which goes back to the static look and then calls the sinks.
 */
#include "controls/button/button_window.h"

#include "controls/button/button_painting.h"
#include "controls/button/caption.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace zenthra {
namespace {

constexpr int kAnimationMilliseconds = 100;
constexpr int kLeastHeight = 24;

bool IsClickKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

CButtonWindow::CButtonWindow()
{
    // Qt no longer clears the background before a paint event, so PaintButton has to cover the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a mouse button is held, and the hover look
    // would not start.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize CButtonWindow::sizeHint() const
{
    return minimumSizeHint() + QSize(8, 0);
}

QSize CButtonWindow::minimumSizeHint() const
{
    // Content of 40 by 13 gives 52 by 21, raised to 52 by 24; sizeHint then makes it 60 by 24.
    return (ButtonContentSize(m_style, font(), m_captions) + QSize(12, 8)).expandedTo({0, kLeastHeight});
}

bool CButtonWindow::Click(bool animate)
{
    if (IsDisabled())
        return false;
    // The animated way returns before any sink is called. A second call while the timer runs does
    // not restart it, so both end in one click.
    if (animate) {
        SetState(ButtonState::Pushed);
        if (!m_animation.isActive())
            m_animation.start(kAnimationMilliseconds, Qt::PreciseTimer, this);
    } else {
        Fire_Click();
    }
    return true;
}

void CButtonWindow::Rest()
{
    // A click or key press begun before the button was disabled must not fire once it is enabled
    // again.
    if (IsDisabled()) {
        m_animation.stop();
        m_keyDown = false;
    }
    setFocusPolicy(m_style.enabled ? Qt::StrongFocus : Qt::NoFocus);
    SetState(ButtonState::Static);
}

// Has to run after each change of the static text. The old shortcut goes first, as its id is about
// to be overwritten; "&Play" then grabs Alt+P.
void CButtonWindow::GrabMnemonic()
{
    m_nMnemonic = FindMnemonic(m_style.normal.text);
    releaseShortcut(m_shortcut);
    m_shortcut = m_nMnemonic ? grabShortcut(QKeyCombination(Qt::ALT, static_cast<Qt::Key>(m_nMnemonic))) : 0;
}

bool CButtonWindow::event(QEvent* event)
{
    // A sink may give up the last reference, and the button must outlive its handlers.
    const std::shared_ptr<CControlBase> self = weak_from_this().lock();
    switch (event->type()) {
    case QEvent::Shortcut: Click(true); return true;
    case QEvent::Leave: SetState(ButtonState::Static); break;
    case QEvent::EnabledChange: Rest(); break;
    default: break;
    }
    return CControlBase::event(event);
}

void CButtonWindow::showEvent(QShowEvent*)
{
    // Qt keeps a filter once per object, so showing the button again does not make it see events
    // twice.
    if (!isWindow())
        window()->installEventFilter(this);
}

// A press on the bare form that ends over the button clicks it. Only what no widget took reaches the window,
// so dragging a slider or a selection onto the button does not.
bool CButtonWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const bool pressed = event->type() == QEvent::MouseButtonPress;
    // The exchange notes a left press and yields the one before it. A press ends here; a release
    // goes on only if the form saw its press and the mouse is over this very button, since several
    // buttons may filter the same window.
    if (mouse.button() != Qt::LeftButton || !std::exchange(m_pressedOnForm, pressed) || pressed ||
        ButtonUnder(mouse) != this)
        return false;
    event->accept();
    Release();
    return true;
}

void CButtonWindow::paintEvent(QPaintEvent*)
{
    PaintButton(*this, m_style, IsDisabled() ? ButtonState::Disabled : m_state, hasFocus(), m_captions);
}

void CButtonWindow::mouseMoveEvent(QMouseEvent* event)
{
    // While a mouse button is held Qt keeps back the notice of leaving.
    if (!rect().contains(event->position().toPoint()))
        SetState(ButtonState::Static);
    else if (m_state == ButtonState::Static && m_style.hoverEnabled &&
             !event->buttons().testFlag(Qt::LeftButton))
        SetState(ButtonState::Hover);
}

void CButtonWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SetState(ButtonState::Pushed);
}

void CButtonWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    SetState(ButtonState::Static);
    // The button does not capture the mouse: the release belongs to the button that it happens over.
    if (CButtonWindow* button = rect().contains(event->position().toPoint()) ? this : ButtonUnder(*event))
        button->Release();
}

void CButtonWindow::keyPressEvent(QKeyEvent* event)
{
    if (!IsClickKey(*event))
        return CControlBase::keyPressEvent(event);
    // A held key counts as one press. The flag is apart from m_state because the mouse may leave
    // and reset the look while the key is still down.
    if (!event->isAutoRepeat() && !IsDisabled()) {
        m_keyDown = true;
        SetState(ButtonState::Pushed);
    }
}

void CButtonWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!IsClickKey(*event))
        return CControlBase::keyReleaseEvent(event);
    // The Enter that closed a message box comes up over the button that opened it, and must not click again.
    if (!event->isAutoRepeat() && std::exchange(m_keyDown, false))
        Release();
}

void CButtonWindow::focusInEvent(QFocusEvent*)
{
    if (m_style.FocusHovers())
        SetState(ButtonState::Hover);
    update();
}

void CButtonWindow::focusOutEvent(QFocusEvent*)
{
    // The exchange stands first so that the flag is cleared in either case; a key released after
    // the focus has gone does not click.
    if (std::exchange(m_keyDown, false) || m_style.FocusHovers())
        SetState(ButtonState::Static);
    update();
}

void CButtonWindow::timerEvent(QTimerEvent*)
{
    // The timer repeats until stopped, and a handler that runs an event loop of its own would
    // otherwise meet it again.
    m_animation.stop();
    Release();
}

void CButtonWindow::SetState(ButtonState state)
{
    // Disabled is not stored, so that enabling the button finds it at rest.
    if (IsDisabled())
        state = ButtonState::Static;
    if (std::exchange(m_state, state) != state)
        Redraw();
}

CButtonWindow* CButtonWindow::ButtonUnder(const QMouseEvent& event) const
{
    // The event's own position is relative to the widget that got it, so the search goes through
    // screen coordinates. Null when the widget found there is no button.
    const QWidget* form = window();
    return dynamic_cast<CButtonWindow*>(form->childAt(form->mapFromGlobal(event.globalPosition().toPoint())));
}

void CButtonWindow::Release()
{
    if (IsDisabled())
        return;
    // The look is reset before the handlers run, so one that stays open does not leave the button
    // pushed.
    SetState(ButtonState::Static);
    Fire_Click();
}

void CButtonWindow::Fire_Click()
{
    // Keeps both sink lists alive should a handler in the first round drop the last reference. It
    // throws if no shared pointer owns the button.
    const std::shared_ptr<CControlBase> self = shared_from_this();
    m_dispatchSinks.ForEach(
        [](IDispatch& sink) { sink.Invoke(DISPID_CLICK, InvokeKind::Method, {}, nullptr); });
    m_clickSinks.Fire(&IkButtonEvents::Click);
}

} // namespace zenthra
