/*
 * Paints a button from its style and state, and measures the room its contents need. PaintButton()
 * resolves the colours against the widget's palette, fills and edges the frame, then lays out
 * caption and picture with Place() and draws them over it. ButtonContentSize() goes through the
 * states with the same captions and decoded pictures, so that the measured size fits what is
 * painted. No pictures are kept between calls: each call decodes them from the style's bytes
 * again.
 */
#include "controls/button/button_painting.h"

#include "controls/button/caption.h"
#include "controls/common/drawing.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace zenthra {
namespace {

constexpr int kLargestPictureSide = 2048;

struct PaintColors {
    QColor back;
    QColor shadow;
    QColor highlight;
    QColor border;
};

// Relies on the order of the enumeration: whatever lies between these two values takes the raised
// and sunken edges, and the rest goes to PaintFlatEdge().
bool IsThreeDimensional(kAppearanceEnum appearance)
{
    return appearance >= k3dLow && appearance <= k3dHighWithBorder;
}

/// The appearances that keep their edge in every state. One that is unknown is flat.
void PaintFlatEdge(QPainter& painter, const QRect& rect, kAppearanceEnum appearance,
                   const PaintColors& colors)
{
    if (appearance == kBorder) {
        Draw3dRect(painter, rect, colors.border, colors.border);
    } else if (appearance == k3dBorderRaised || appearance == k3dBorderSunken) {
        const QColor& outer = appearance == k3dBorderRaised ? colors.highlight : colors.shadow;
        const QColor& inner = appearance == k3dBorderRaised ? colors.shadow : colors.highlight;
        // Two nested outlines with exchanged colours make a ridge or, the other way round, a
        // groove.
        Draw3dRect(painter, rect, outer, inner);
        Draw3dRect(painter, rect.adjusted(1, 1, -1, -1), inner, outer);
    }
}

void PaintRaisedEdge(QPainter& painter, QRect rect, kAppearanceEnum appearance, const PaintColors& colors)
{
    if (appearance == k3dLowWithBorder || appearance == k3dHighWithBorder) {
        Draw3dRect(painter, rect, colors.border, colors.border);
        // The border takes the outermost pixel, so the raised edge moves in by one. This is why
        // the rectangle is passed by value.
        rect.adjust(1, 1, -1, -1);
    }
    if (appearance == k3dHigh || appearance == k3dHighWithBorder) {
        // Drawn one pixel short at the right and bottom, so that the shadow lies just inside the
        // black line that the next call puts there. At the left and top both calls draw the same
        // highlight.
        Draw3dRect(painter, rect.adjusted(0, 0, -1, -1), colors.highlight, colors.shadow);
        Draw3dRect(painter, rect, colors.highlight, Qt::black);
    } else {
        Draw3dRect(painter, rect, colors.highlight, colors.shadow);
    }
}

// The variants with a border are drawn like those without one while the button is pushed.
void PaintSunkenEdge(QPainter& painter, const QRect& rect, kAppearanceEnum appearance,
                     const PaintColors& colors)
{
    if (appearance == k3dHigh || appearance == k3dHighWithBorder)
        Draw3dRect(painter, rect.adjusted(1, 1, 0, 0), Qt::black, colors.highlight);
    Draw3dRect(painter, rect, colors.shadow, colors.highlight);
}

void PaintFrame(QPainter& painter, const QRect& rect, const ButtonStyle& style, ButtonState state,
                const PaintColors& colors)
{
    const kAppearanceEnum appearance = style.Look(state).appearance;
    const bool pushed = state == ButtonState::Pushed;
    // Only appearances outside the three-dimensional range are tinted, since the others show the
    // state by their edge.
    const bool tinted =
        style.stateAsFlat && !IsThreeDimensional(appearance) && (pushed || state == ButtonState::Hover);
    painter.fillRect(rect, !tinted ? colors.back : pushed ? colors.shadow : colors.highlight);

    if (!IsThreeDimensional(appearance))
        PaintFlatEdge(painter, rect, appearance, colors);
    else if (pushed)
        PaintSunkenEdge(painter, rect, appearance, colors);
    else
        PaintRaisedEdge(painter, rect, appearance, colors);
}

/// Null for what is no image, or claims to be too large for a button. An image of a finer resolution than the
/// screen's keeps its size on paper, and stays sharp on a scaled screen.
QImage DecodePicture(const Picture& picture)
{
    if (picture.empty())
        return {};
    QBuffer file;
    file.setData(reinterpret_cast<const char*>(picture.data()), static_cast<int>(picture.size()));
    QImageReader reader(&file);
    // The size comes from the image's header, so an oversized picture is refused before memory is
    // spent on its pixels. A format that does not tell its size gives -1 by -1, passes the limit
    // and is left to read().
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > kLargestPictureSide)
        return {};
    QImage image = reader.read();
    // Rounds to whole multiples of the screen's resolution. The ratio is set only when both axes
    // agree on a multiple above 1; a null image has 0 dots per metre and is returned as it is.
    const auto fineness = [](int dotsPerMeter) { return qRound(1.0 * dotsPerMeter / kScreenDotsPerMeter); };
    if (const int across = fineness(image.dotsPerMeterX());
        across > 1 && fineness(image.dotsPerMeterY()) == across)
        image.setDevicePixelRatio(across);
    return image;
}

QSize SizeOf(const QImage& picture)
{
    return picture.deviceIndependentSize().toSize();
}

/// What is neither white nor transparent in an image, in one colour.
QImage Silhouette(const QImage& image, const QColor& color)
{
    QImage silhouette(image.size(), QImage::Format_ARGB32);
    silhouette.setDevicePixelRatio(image.devicePixelRatio());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Half-transparent pixels count from alpha 128 up. Pure yellow has a grey value of 215
            // and is still ink, while near-white from 240 up is left out.
            const bool ink = qAlpha(pixel) >= 128 && qGray(pixel) < 240;
            silhouette.setPixel(x, y, ink ? color.rgb() : 0);
        }
    }
    return silhouette;
}

struct Placement {
    QPoint caption;
    QPoint picture;
};

/// An alignment that is unknown centres both.
Placement Place(QSize room, QSize caption, QSize picture, const ButtonStyle& style, ButtonState state)
{
    // Content larger than the room starts at 0 instead of a negative position.
    const auto centre = [](int available, int used) { return std::max(0, (available - used) / 2); };
    const auto centred = [&](QSize size) {
        return QPoint(centre(room.width(), size.width()), centre(room.height(), size.height()));
    };
    Placement at = {centred(caption), centred(picture)};
    if (picture.isEmpty())
        return at;

    // Caption, gap and picture are centred as one block. In a room 100 wide, a picture of 32, a
    // gap of 4 and a caption of 20 start at 22, which puts a left picture at 22 and its caption at
    // 58.
    const int gap = style.spacing;
    const int left = centre(room.width(), picture.width() + gap + caption.width());
    const int top = centre(room.height(), picture.height() + gap + caption.height());
    const int pastCaption = top + caption.height() + gap;
    // The picture of an enabled button is measured up from the bottom, which rounds the other way.
    const bool fromBottom = state != ButtonState::Disabled;
    switch (style.alignment) {
    case kLeft:
        at.picture.setX(left);
        at.caption.setX(left + picture.width() + gap);
        break;
    case kRight:
        at.caption.setX(left);
        at.picture.setX(left + caption.width() + gap);
        break;
    case kTop:
        at.caption.setY(top + picture.height() + gap);
        at.picture.setY(fromBottom ? pastCaption : top);
        break;
    case kBottom:
        at.caption.setY(top);
        at.picture.setY(fromBottom ? top : pastCaption);
        break;
    default: break;
    }
    if (fromBottom)
        at.picture.setY(room.height() - at.picture.y() - picture.height());
    return at;
}

void PaintFocusRect(QPainter& painter, const QRect& rect, const QColor& back)
{
    // The inverted background contrasts with most colours: white gives black dots. The flat cap
    // matters, since a square or round one would extend the dots into the gaps.
    QPen dots(QColor(~back.rgb()), 1, Qt::CustomDashLine, Qt::FlatCap);
    dots.setDashPattern({1, 1});
    painter.save();
    AlignLinesToPixels(painter);
    painter.setPen(dots);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // -1.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace

void PaintButton(QWidget& widget, const ButtonStyle& style, ButtonState state, bool focused,
                 CCaptions& captions)
{
    const auto translate = [&](OleColor color) { return TranslateColor(color, widget.palette()); };
    const PaintColors colors = {translate(style.back), translate(style.shadow), translate(style.highlight),
                                translate(style.border)};
    QPainter painter(&widget);
    PaintFrame(painter, widget.rect(), style, state, colors);

    const CCaption& caption = captions.Of(state, style, widget.font());
    const QImage picture = DecodePicture(style.PictureFor(state));
    const Placement at = Place(widget.size(), caption.Size(), SizeOf(picture), style, state);
    const QPoint step(1, 1);
    // The hover look decides here, not the pushed one: contents move by a pixel when the button
    // rises under the mouse, even if its pushed look is flat.
    const bool sunk = state == ButtonState::Pushed && IsThreeDimensional(style.hover.appearance);
    const QPoint shift = sunk ? step : QPoint();

    if (state == ButtonState::Disabled) {
        // The highlight goes first, a pixel down and right, so that the shadow copy covers it and
        // only a light rim remains. The picture below follows the same order.
        caption.Draw(painter, at.caption + step, colors.highlight);
        caption.Draw(painter, at.caption, colors.shadow);
    } else {
        caption.Draw(painter, at.caption + shift, translate(style.Look(state).color));
    }
    // A sunk button moves only the left and top sides of the rectangle; the right and bottom stay
    // 3 pixels from the edge.
    if (focused && style.FocusDrawsRect())
        PaintFocusRect(painter, widget.rect().adjusted(3 + shift.x(), 3 + shift.y(), -3, -3), colors.back);
    if (state == ButtonState::Disabled) {
        painter.drawImage(at.picture + step, Silhouette(picture, colors.highlight));
        painter.drawImage(at.picture, Silhouette(picture, colors.shadow));
    } else {
        painter.drawImage(at.picture + shift, picture);
    }
}

QSize ButtonContentSize(const ButtonStyle& style, const QFont& formFont, CCaptions& captions)
{
    QSize largest(0, 0);
    for (const ButtonState state :
         {ButtonState::Static, ButtonState::Hover, ButtonState::Pushed, ButtonState::Disabled}) {
        const QSize caption = captions.Of(state, style, formFont).Size();
        const QSize picture = SizeOf(DecodePicture(style.PictureFor(state)));
        // An alignment that is unknown lays caption and picture over each other, so the larger of
        // each dimension is enough. With kTop, a caption of 40 by 12, a picture of 32 by 32 and a
        // spacing of 4 need 40 by 48. The frame's edges are not included.
        QSize both = caption.expandedTo(picture);
        if (!picture.isEmpty() && (style.alignment == kLeft || style.alignment == kRight))
            both.setWidth(caption.width() + style.spacing + picture.width());
        if (!picture.isEmpty() && (style.alignment == kTop || style.alignment == kBottom))
            both.setHeight(caption.height() + style.spacing + picture.height());
        largest = largest.expandedTo(both);
    }
    return largest;
}

} // namespace zenthra
