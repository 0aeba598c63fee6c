#include "controls/button/caption.h"

#include "controls/common/drawing.h"
#include "platform/qt/convert.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace zenthra {
namespace {

/// The face that stands for the desktop's dialog font.
constexpr std::string_view kDialogFace = "MS Sans Serif";

struct Glyph {
    std::string_view face;
    std::string_view text;
    CCaption::Shape shape;
    /// Its side, as a share of the font's size.
    double side;
};

constexpr Glyph kGlyphs[] = {
    {"Wingdings 3", "u", CCaption::Shape::Play, 0.85},
    {"Webdings", ";", CCaption::Shape::Pause, 0.6},
    {"Webdings", "<", CCaption::Shape::Stop, 0.6},
    {"Webdings", "c", CCaption::Shape::OpenSquare, 1.1},
};

} // namespace

CCaption::CCaption(const ButtonLook& look, const QFont& formFont)
    : m_source(look.text), m_sourceFont(look.font), m_formFont(formFont), m_text(ToQString(look.text)),
      m_font(look.font.face.empty() ? formFont : ToQFont(look.font)), m_shape(Shape::Text)
{
    if (look.font.face == kDialogFace)
        m_font.setFamilies({formFont.family()});
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.face == look.font.face && glyph.text == look.text) {
            const int side = qRound(PixelSize(m_font) * glyph.side);
            m_shape = glyph.shape;
            m_size = {side, side};
            return;
        }
    }
    m_size = QFontMetrics(m_font).size(Qt::TextShowMnemonic, m_text);
}

bool CCaption::Fits(const ButtonLook& look, const QFont& formFont) const
{
    return look.text == m_source && look.font == m_sourceFont && formFont == m_formFont;
}

void CCaption::Draw(QPainter& painter, QPoint topLeft, const QColor& color) const
{
    const QRect box(topLeft, m_size);
    const QRectF outline(box);
    const int bar = box.width() * 2 / 5;
    painter.save();
    switch (m_shape) {
    case Shape::Text:
        painter.setFont(m_font);
        painter.setPen(color);
        painter.drawText(box, Qt::TextShowMnemonic | Qt::TextDontClip | Qt::AlignHCenter, m_text);
        break;
    case Shape::Play:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(
            QPolygonF({outline.topLeft(), {outline.right(), outline.center().y()}, outline.bottomLeft()}));
        break;
    case Shape::Pause:
        painter.fillRect(box.adjusted(0, 0, bar - box.width(), 0), color);
        painter.fillRect(box.adjusted(box.width() - bar, 0, 0, 0), color);
        break;
    case Shape::Stop: painter.fillRect(box, color); break;
    case Shape::OpenSquare: Draw3dRect(painter, box, color, color); break;
    }
    painter.restore();
}

const CCaption& CCaptions::Of(ButtonState state, const ButtonStyle& style, const QFont& formFont)
{
    const ButtonLook& look = style.Look(state);
    std::optional<CCaption>& kept = m_kept.at(static_cast<std::size_t>(state));
    if (kept && kept->Fits(look, formFont))
        return *kept;
    for (const std::optional<CCaption>& other : m_kept) {
        if (other && other->Fits(look, formFont))
            return kept.emplace(*other);
    }
    return kept.emplace(look, formFont);
}

int PixelSize(const QFont& font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    return qRound(font.pointSizeF() * dotsPerInch / 72);
}

} // namespace zenthra
