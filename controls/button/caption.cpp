/*
 * Measures a caption when it is built and draws it later from the same result, so that size and
 * painting agree. The constructor sorts a look into a symbol shape, one laid-out line, or text
 * left to the painter, and Draw follows that choice. CCaptions keeps a caption for each state and
 * replaces it once Fits finds another text or font.
 */
#include "controls/button/caption.h"

#include "controls/common/drawing.h"
#include "platform/qt/convert.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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

// Face and text must both match exactly; a "u" in another face stays ordinary text.
constexpr Glyph kGlyphs[] = {
    {"Wingdings 3", "u", CCaption::Shape::Play, 0.85},
    {"Webdings", ";", CCaption::Shape::Pause, 0.6},
    {"Webdings", "<", CCaption::Shape::Stop, 0.6},
    {"Webdings", "c", CCaption::Shape::OpenSquare, 1.1},
};

constexpr int kTextFlags = Qt::TextShowMnemonic | Qt::TextDontClip | Qt::AlignHCenter;
/// Wider than any caption, and still within what the text engine's fixed-point numbers hold.
constexpr qreal kUnbounded = 1 << 24;

/// A line of text laid out as the painter lays out a caption with mnemonics: "&&" stands for "&", the
/// character after a single "&" is underlined, and a lone "&" at the end is dropped. Null for what is more
/// than a line.
std::shared_ptr<const QTextLayout> LayOutLine(const QString& caption, const QFont& font)
{
    // A tab or a line break needs more than the single line made below.
    constexpr std::u16string_view kBreaks = u"\n\r\t\u2028\u2029";
    if (std::ranges::any_of(caption, [&](QChar c) { return kBreaks.find(c.unicode()) != kBreaks.npos; }))
        return nullptr;
    QString text;
    QList<QTextLayout::FormatRange> underlined;
    // "Save && &Exit" becomes "Save & Exit" with the E at index 7 underlined. The range starts at
    // the length of the text so far, which is the place the character is about to take once the
    // markers are gone.
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&') {
            if (++at == caption.size())
                break;
            if (caption[at] != u'&') {
                QTextLayout::FormatRange range;
                range.start = static_cast<int>(text.size());
                range.length = 1;
                range.format.setFontUnderline(true);
                underlined.push_back(range);
            }
        }
        text += caption[at];
    }
    auto layout = std::make_shared<QTextLayout>(text, font);
    // Keeps the shaped text after endLayout, so that repeated painting does not shape it anew.
    layout->setCacheEnabled(true);
    layout->setFormats(underlined);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(kUnbounded);
    // The leading goes above the line; the constructor adds this offset to the height.
    line.setPosition({0, QFontMetricsF(font).leading()});
    layout->endLayout();
    return layout;
}

} // namespace

CCaption::CCaption(const ButtonLook& look, const QFont& formFont)
    : m_source(look.text), m_sourceFont(look.font), m_formFont(formFont), m_text(ToQString(look.text)),
      m_font(look.font.face.empty() ? formFont : ToQFont(look.font)), m_shape(Shape::Text)
{
    // Only the family is replaced: size and style stay those of the look. An empty face, by
    // contrast, takes the form's font whole.
    if (look.font.face == kDialogFace)
        m_font.setFamilies({formFont.family()});
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.face == look.font.face && glyph.text == look.text) {
            // With a font of 20 pixels the pause sign is 20 * 0.6 = 12 pixels wide and high.
            const int side = qRound(PixelSize(m_font) * glyph.side);
            m_shape = glyph.shape;
            m_size = {side, side};
            return;
        }
    }
    m_layout = LayOutLine(m_text, m_font);
    if (!m_layout) {
        m_size = QFontMetrics(m_font).size(Qt::TextShowMnemonic, m_text);
        return;
    }
    const QTextLine line = m_layout->lineAt(0);
    // Rounded up so that no part of a pixel is cut off: a width of 41.2 takes 42.
    m_size = {static_cast<int>(std::ceil(line.naturalTextWidth())),
              static_cast<int>(std::ceil(line.position().y() + line.height()))};
}

bool CCaption::Fits(const ButtonLook& look, const QFont& formFont) const
{
    // Compares what the caption was made from, not m_font, whose family may have been replaced.
    // Colour is left out, as Draw is given it each time.
    return look.text == m_source && look.font == m_sourceFont && formFont == m_formFont;
}

void CCaption::Draw(QPainter& painter, QPoint topLeft, const QColor& color) const
{
    const QRect box(topLeft, m_size);
    const QRectF outline(box);
    // Two fifths for each bar of the pause sign: a width of 12 gives bars of 4 with a gap of 4.
    const int bar = box.width() * 2 / 5;
    // The font, pen, brush and render hint set below must not reach what the caller paints next.
    painter.save();
    switch (m_shape) {
    case Shape::Text:
        painter.setFont(m_font);
        painter.setPen(color);
        if (m_layout)
            m_layout->draw(&painter,
                           {box.left() + (box.width() - m_layout->lineAt(0).horizontalAdvance()) / 2,
                            static_cast<qreal>(box.top())});
        else
            painter.drawText(box, kTextFlags, m_text);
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
    // This state's own slot has just failed Fits, so the caption copied is never the one that
    // emplace destroys. The copy shares the layout through its pointer, and no text is laid out
    // twice.
    for (const std::optional<CCaption>& other : m_kept) {
        if (other && other->Fits(look, formFont))
            return kept.emplace(*other);
    }
    return kept.emplace(look, formFont);
}

int PixelSize(const QFont& font)
{
    // Qt gives -1 here for a font whose size was set in points.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    // A point is 1/72 inch: 9 points at 96 dots per inch make 12 pixels.
    return qRound(font.pointSizeF() * dotsPerInch / 72);
}

} // namespace zenthra
