#pragma once

#include <QDialog>

class QTreeWidget;

namespace zenthra {

class CNumberEdit;

/// Turns revolutions per minute into the value of a speed parameter, for every resolution and speed unit.
class CSpeedCalcDlg final : public QDialog {
public:
    CSpeedCalcDlg();

private:
    void SetUpList();
    void OnCalculate();

    CNumberEdit* m_rpm;
    QTreeWidget* m_list;
};

} // namespace zenthra
