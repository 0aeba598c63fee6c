#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;

namespace zenthra {

class CkButton;

/// The emergency toolbox: it stops, enables or disables a motor whatever else is going on. It has no parent,
/// so that no modal dialog blocks it.
class CToolboxDlg final : public QDialog {
public:
    CToolboxDlg();

private:
    void Send(const char* command);
    void OnMotorChosen();
    void LoadCaptions();

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QLabel* m_motorLabel;
    QComboBox* m_motor;
    std::array<CkButton*, 3> m_buttons{};
};

} // namespace zenthra
