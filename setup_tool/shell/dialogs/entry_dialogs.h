#pragma once

// Two small dialogs that ask for one text. Run them with RunModal(), and read the member after OK.

#include "common/text/text.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zenthra {

class CPasswordDlg final : public QDialog {
public:
    explicit CPasswordDlg(QWidget* parent = nullptr);

    int exec() override;

    CText m_strPassword;

private:
    QLineEdit* m_edit;
};

class CValueDlg final : public QDialog {
public:
    explicit CValueDlg(QWidget* parent = nullptr);

    int exec() override;

    CText m_strLabel;
    CText m_strValue;

private:
    QLabel* m_label;
    QLineEdit* m_edit;
};

} // namespace zenthra
