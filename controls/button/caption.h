#pragma once

#include "controls/button/button_style.h"

#include <QFont>

#include <array>
#include <memory>
#include <optional>

class QPainter;
class QTextLayout;

namespace zenthra {

/// The caption of one look. A glyph of a symbol font is drawn as its shape, since few machines have the font.
class CCaption {
public:
    CCaption(const ButtonLook& look, const QFont& formFont);

    QSize Size() const { return m_size; }
    void Draw(QPainter& painter, QPoint topLeft, const QColor& color) const;
    /// Whether this is the caption that the look would get on a form of that font.
    bool Fits(const ButtonLook& look, const QFont& formFont) const;

    enum class Shape { Text, Play, Pause, Stop, OpenSquare };

private:
    std::string m_source;
    FontDescription m_sourceFont;
    QFont m_formFont;
    QString m_text;
    QFont m_font;
    Shape m_shape;
    QSize m_size;
    /// The text laid out once, for its size and for every painting; none for one of several lines or with
    /// tabs, which the painter lays out itself.
    std::shared_ptr<const QTextLayout> m_layout;
};

/// The captions of a button's four looks. Laying a caption out takes longer than anything else in a button,
/// and layouts ask for the size again and again, so each is laid out once and kept while its text and font
/// stay. The looks usually share one caption, which is then laid out for all of them.
class CCaptions {
public:
    const CCaption& Of(ButtonState state, const ButtonStyle& style, const QFont& formFont);

private:
    std::array<std::optional<CCaption>, 4> m_kept;
};

/// The size in pixels that a font's glyphs are drawn at on the screen, found without loading the font: a face
/// that the machine lacks would otherwise make the font system search all the others.
int PixelSize(const QFont& font);

} // namespace zenthra
