#include "platform/qt/control_host.h"

#include "platform/qt/convert.h"
#include "platform/server.h"

#include <QEvent>
#include <QLabel>

namespace zenthra {

CControlHost::CControlHost(const Guid& classId, QWidget* parent) : QWidget(parent)
{
    m_creation = CreateInstance(classId, m_control);
    m_widget = dynamic_cast<QWidget*>(m_control.get());
    if (m_control && !m_widget) {
        m_creation = {kNoInterface, "The object is not a visible control."};
        m_control.reset();
    }
    if (!m_widget)
        m_widget = new QLabel(ToQString(m_creation.description));

    m_widget->setParent(this);
    setSizePolicy(m_widget->sizePolicy());
    setFocusPolicy(m_widget->focusPolicy());
    setFocusProxy(m_widget);
}

CControlHost::~CControlHost()
{
    // A control belongs to those who hold it, and it holds itself while it fires an event.
    if (m_control.use_count() > 1) {
        setFocusProxy(nullptr);
        m_widget->setParent(nullptr);
    }
}

QSize CControlHost::sizeHint() const
{
    return m_widget->sizeHint();
}

QSize CControlHost::minimumSizeHint() const
{
    return m_widget->minimumSizeHint();
}

bool CControlHost::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize: m_widget->resize(size()); break;
    case QEvent::LayoutRequest: updateGeometry(); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Input that is addressed to the host is meant for the control. A form that was never laid out has
        // not yet told the control its size.
        if (m_control) {
            m_widget->resize(size());
            return static_cast<QObject*>(m_widget)->event(event);
        }
        break;
    default: break;
    }
    return QWidget::event(event);
}

} // namespace zenthra
