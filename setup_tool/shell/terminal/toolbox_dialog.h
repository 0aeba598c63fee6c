#pragma once

#include <QDialog>

class QComboBox;

namespace zenthra {

/// The emergency toolbox: it stops, enables or disables a motor whatever else is going on. It has no parent,
/// so that no modal dialog blocks it.
class CToolboxDlg final : public QDialog {
public:
    CToolboxDlg();

private:
    void Send(char command);
    void OnMotorChosen();
    void showEvent(QShowEvent* event) override;

    QComboBox* m_motor;
};

} // namespace zenthra
