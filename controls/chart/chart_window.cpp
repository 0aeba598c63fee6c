/*
 * Takes samples in and shows the chart through an image that is kept between paintings.
 * AddSample() stores the values and requests a painting; paintEvent() then either redraws the
 * image whole or extends its curves from m_drawn, and copies it to the window. The legend goes on
 * the window and not into the image, since its numbers change while the curves only grow. Mouse
 * presses are reported to the connected sinks.
 */
#include "controls/chart/chart_window.h"

#include <QMouseEvent>

namespace zenthra {
namespace {

constexpr int kHoldMilliseconds = 1000;

/// The Shift argument of MouseDown.
std::int32_t KeyState(const QMouseEvent& event)
{
    // The bits add up: a right press with Shift held gives 0x02 + 0x04 = 0x06.
    return (event.buttons().testFlag(Qt::LeftButton) ? 0x01 : 0) |
           (event.buttons().testFlag(Qt::RightButton) ? 0x02 : 0) |
           (event.modifiers().testFlag(Qt::ShiftModifier) ? 0x04 : 0) |
           (event.modifiers().testFlag(Qt::ControlModifier) ? 0x08 : 0) |
           (event.buttons().testFlag(Qt::MiddleButton) ? 0x10 : 0);
}

} // namespace

CChartWindow::CChartWindow()
{
    // Each painting covers the window with the image, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CChartWindow::AddSample(std::span<const double> values)
{
    const CSampleStore::Added added = m_store.Add(values, m_state);
    if (added == CSampleStore::Added::NewScreen)
        return Redraw();

    // Samples that the store is about to give up cannot wait for the next painting.
    if (added == CSampleStore::Added::AtEndOfLap) {
        DrawNewestSamples(m_state.Points());
        m_drawn = 0;
    } else if (m_store.WriteIndex() - m_drawn >= m_state.Points() - 1) {
        DrawNewestSamples(m_store.WriteIndex());
    }

    m_legendStyle = CChartPainter::LegendStyle::Running;
    // A burst of samples asks for one painting; paintEvent() clears the flag.
    if (!std::exchange(m_paintRequested, true))
        update();
}

void CChartWindow::Redraw()
{
    m_imageStale = true;
    CControlBase::Redraw();
}

void CChartWindow::paintEvent(QPaintEvent*)
{
    m_paintRequested = false;
    // The pixel ratio can change without the size, as when the window moves to another screen.
    if (m_imageStale || m_imageSize != size() || m_image.devicePixelRatio() != devicePixelRatio())
        DrawWhole();
    else
        DrawNewestSamples(m_store.WriteIndex());

    // This temporary painter ends with the statement, before the legend opens another on the same
    // window; Qt allows only one at a time.
    QPainter(this).drawImage(0, 0, m_image);
    CChartPainter(*this, size(), m_state, palette()).DrawLegend(m_store, m_legendStyle);
}

void CChartWindow::DrawWhole()
{
    const qreal scale = devicePixelRatio();
    // Rounding up covers the last partial pixel: a width of 101 at scale 1.5 needs 152.
    const QSize pixels(qCeil(width() * scale), qCeil(height() * scale));
    if (m_image.size() != pixels) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }
    m_image.setDevicePixelRatio(scale);
    m_imageSize = size();
    m_imageStale = false;
    m_legendStyle = CChartPainter::LegendStyle::Still;
    m_drawn = m_store.WriteIndex();

    CChartPainter painter(m_image, m_imageSize, m_state, palette());
    painter.DrawDiagram();
    painter.DrawCurves(m_store.Run(0, m_drawn, m_state));
}

void CChartWindow::DrawNewestSamples(std::int64_t end)
{
    if (m_imageStale || end <= m_drawn)
        return;
    CChartPainter(m_image, m_imageSize, m_state, palette())
        .DrawCurves(m_store.Run(m_drawn - 1, end, m_state));
    m_drawn = end;
}

void CChartWindow::showEvent(QShowEvent*)
{
    m_imageStale = true;
}

void CChartWindow::changeEvent(QEvent* event)
{
    // Colours were resolved with the old palette when the image was drawn.
    if (event->type() == QEvent::PaletteChange)
        m_imageStale = true;
    CControlBase::changeEvent(event);
}

void CChartWindow::mousePressEvent(QMouseEvent* event)
{
    // A sink may release the chart while it handles the event; this reference keeps it alive until
    // the function returns.
    const std::shared_ptr<CControlBase> self = shared_from_this();
    if (event->button() == Qt::LeftButton) {
        Fire_MouseDown(1, *event);
    } else if (event->button() == Qt::RightButton) {
        m_hold = self;
        Fire_MouseDown(2, *event);
        // The second starts after the sinks have returned, and a further right click starts it
        // anew.
        m_holdTimer.start(kHoldMilliseconds, this);
    }
}

void CChartWindow::timerEvent(QTimerEvent*)
{
    m_holdTimer.stop();
    // The member is emptied first. If this was the last reference, the chart is destroyed as the
    // function ends, when nothing touches it any more.
    const std::shared_ptr<CControlBase> last = std::move(m_hold);
}

void CChartWindow::Fire_MouseDown(std::int32_t button, const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    const std::int32_t keys = KeyState(event);
    m_dispatchSinks.ForEach([&](IDispatch& sink) {
        // Built anew for each sink, so that none sees changes another made to the arguments.
        Variant arguments[] = {button, keys, at.x(), at.y()};
        sink.Invoke(DISPID_DIG_MOUSEDOWN, InvokeKind::Method, arguments, nullptr);
    });
}

} // namespace zenthra
