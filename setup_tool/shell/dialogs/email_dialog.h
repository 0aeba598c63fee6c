#pragma once

#include "setup_tool/shell/files/mailer.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace zenthra {

/// Mails a log through the system's mail program. Set the two texts and run it with RunModal(). When there
/// turns out to be no mail program, it says so and ends as rejected.
class CEMailDlg final : public QDialog {
public:
    explicit CEMailDlg(QWidget* parent = nullptr);

    int exec() override;

    CText m_strSubject;
    CText m_strMessage;

private:
    void OnMailKnown(bool available);
    void OnSend();

    CMapiMail m_mail;
    QLineEdit* m_to;
    QLineEdit* m_subject;
    QPlainTextEdit* m_message;
    QPushButton* m_send;
};

} // namespace zenthra
