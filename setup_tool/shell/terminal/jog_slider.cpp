#include "setup_tool/shell/terminal/jog_slider.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace zenthra {

CJogSlider::CJogSlider() : QSlider(Qt::Horizontal)
{
    setTickPosition(TicksBelow);
    SetTravel(0, 1);
    // A click would not give it the focus on every desktop, and then it could not notice losing it.
    setFocusPolicy(Qt::StrongFocus);
    // A move without a button gives away a release that went elsewhere.
    setMouseTracking(true);
    // An action has moved the thumb but not yet the value, so it can still be taken back unseen.
    connect(this, &QSlider::actionTriggered, this, [this](int action) {
        if (action != SliderMove || !isSliderDown())
            setSliderPosition(value());
    });
}

void CJogSlider::SetTravel(int end, int tickStep)
{
    m_tickStep = std::max(tickStep, 1);
    setRange(-end, end);
    update();
}

void CJogSlider::LetGo()
{
    setSliderDown(false);
    setValue(0);
}

bool CJogSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: return true;
    case QEvent::EnabledChange:
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::UngrabMouse:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate: LetGo(); break;
    default: break;
    }
    return QSlider::event(event);
}

void CJogSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (isSliderDown() && event->buttons() != Qt::NoButton)
        QSlider::mouseMoveEvent(event);
    else
        LetGo();
}

void CJogSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // QSlider itself would hold on for as long as any other button is down.
    LetGo();
    QSlider::mouseReleaseEvent(event);
}

// QSlider counts its ticks from the left end, which would leave standstill unmarked.
void CJogSlider::paintEvent(QPaintEvent*)
{
    constexpr int kTickLength = 4;
    constexpr int kMostTicksEachWay = 50;

    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Some styles fill the groove up to the thumb, which would show standstill as half speed.
    option.subControls = QStyle::SC_SliderGroove;
    option.sliderPosition = minimum();
    option.palette.setColor(QPalette::Highlight, palette().color(QPalette::Window));
    painter.drawComplexControl(QStyle::CC_Slider, option);

    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderHandle;
    option.activeSubControls = isSliderDown() ? QStyle::SC_SliderHandle : QStyle::SC_None;
    painter.drawComplexControl(QStyle::CC_Slider, option);

    int step = m_tickStep;
    while (maximum() / step > kMostTicksEachWay)
        step *= 10;
    painter.setPen(palette().color(QPalette::WindowText));
    for (int tick = minimum() / step * step; tick <= maximum(); tick += step) {
        option.sliderPosition = tick;
        const int x =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center().x();
        painter.drawLine(x, height() - kTickLength, x, height());
    }
}

} // namespace zenthra
