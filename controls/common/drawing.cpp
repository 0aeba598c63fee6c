#include "controls/common/drawing.h"

#include "platform/qt/convert.h"

#include <QPainter>

namespace zenthra {
namespace {

/// By the number of the desktop's colour.
constexpr QPalette::ColorRole kSystemColorRoles[] = {
    QPalette::Button,          // scroll bar
    QPalette::Window,          // desktop
    QPalette::Highlight,       // active title bar
    QPalette::Mid,             // inactive title bar
    QPalette::Window,          // menu
    QPalette::Base,            // window
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // active title text
    QPalette::Window,          // active border
    QPalette::Window,          // inactive border
    QPalette::Dark,            // workspace
    QPalette::Highlight,       // selection
    QPalette::HighlightedText, // selected text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive title text
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // darkest edge
    QPalette::Midlight,        // light edge
    QPalette::ToolTipText,     // tool tip text
    QPalette::ToolTipBase,     // tool tip
};

} // namespace

QColor TranslateColor(OleColor color, const QPalette& palette)
{
    if ((color & kSystemColorFlag) == 0)
        return ToQColor(color);
    const OleColor number = color & ~kSystemColorFlag;
    if (number >= std::size(kSystemColorRoles))
        return Qt::black;
    return palette.color(QPalette::Active, kSystemColorRoles[number]);
}

void Draw3dRect(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
}

void AlignLinesToPixels(QPainter& painter)
{
    if (painter.device()->devicePixelRatio() > 1)
        painter.translate(0.5, 0.5);
}

} // namespace zenthra
