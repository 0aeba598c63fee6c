#pragma once

#include "controls/button/button_style.h"

#include <QFont>

class QPainter;

namespace zenthra {

/// The caption of one look. A glyph of a symbol font is drawn as its shape, since few machines have the font.
class CCaption {
public:
    CCaption(const ButtonLook& look, const QFont& formFont);

    QSize Size() const { return m_size; }
    void Draw(QPainter& painter, QPoint topLeft, const QColor& color) const;

    enum class Shape { Text, Play, Pause, Stop, OpenSquare };

private:
    QString m_text;
    QFont m_font;
    Shape m_shape;
    QSize m_size;
};

} // namespace zenthra
