#pragma once

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zenthra {

/// Asks how the motors are reached, and connects to them.
class CCommSettingsDlg final : public QDialog {
public:
    explicit CCommSettingsDlg(QWidget* parent);

    /// False when the user has given up on connecting, or the last try has failed.
    bool m_bOpened = true;

    void reject() override;

private:
    void LayOut();
    void LoadSettings();
    void ShowCommType();
    std::optional<int> ReadPortNumber();
    void OnOpen();
    void GiveUpUnlessOpen();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QWidget* m_fields;
    QComboBox* m_baud;
    QLineEdit* m_port;
    QRadioButton* m_serial;
    QRadioButton* m_tcp;
    QLabel* m_addressLabel;
    QLineEdit* m_address;
    QPushButton* m_open;
    QPushButton* m_exit;
    bool m_bConnecting = false;
};

} // namespace zenthra
