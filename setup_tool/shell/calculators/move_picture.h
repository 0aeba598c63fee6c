#pragma once

#include <QWidget>

namespace zenthra {

/// The drawing that explains the motion calculator: speed over time, with the ramps, t1 and t2.
class CMovePicture final : public QWidget {
public:
    CMovePicture();

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zenthra
