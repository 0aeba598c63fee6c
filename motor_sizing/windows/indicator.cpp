/*
 * Loads pictures by file name and shows one in a widget of fixed size, which can also act as a
 * link. SetImage stores the picture at full size, and each paint scales it anew.
 */
#include "motor_sizing/windows/indicator.h"

#include "platform/folders.h"
#include "platform/qt/convert.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace zenthra {

QPixmap LoadPicture(std::string_view name)
{
    const std::optional<std::filesystem::path> file = FindFile(name);
    return file ? QPixmap(ToQString(file->string())) : QPixmap();
}

CIndicator1::CIndicator1(QSize size)
{
    setFixedSize(size);
}

void CIndicator1::SetImage(std::string_view name)
{
    m_picture = LoadPicture(name);
    update();
}

void CIndicator1::SetClickHandler(std::function<void()> handler)
{
    m_onClick = std::move(handler);
    setCursor(Qt::PointingHandCursor);
}

void CIndicator1::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    // Scaled here and not by the painter, whose filter frays thin lines.
    QPixmap scaled =
        m_picture.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // At a ratio of 2, a 64 by 64 widget gets up to 128 pixels a side; without this they would be
    // drawn at twice the size.
    scaled.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, scaled);
}

void CIndicator1::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button outside the picture cancels the click.
    if (m_onClick && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        m_onClick();
}

} // namespace zenthra
