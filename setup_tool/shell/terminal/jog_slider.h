#pragma once

#include <QSlider>

namespace zenthra {

/// A slider that springs back: its value is other than 0 only while the user holds its thumb with the mouse.
/// Losing the mouse or the focus counts as letting go; the wheel, the keys and the groove move nothing.
class CJogSlider final : public QSlider {
public:
    CJogSlider();

    /// Travel from -end to end, with a tick at every multiple of `tickStep`.
    void SetTravel(int end, int tickStep);

    void LetGo();

private:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    int m_tickStep = 1;
};

} // namespace zenthra
