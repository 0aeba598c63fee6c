/*
 * Two prompts that each ask for one line of text. The widgets are built once, and exec() sets them
 * afresh on each run, so one object can be used repeatedly. The entry reaches the public member
 * only when the dialog is accepted.
 */
#include "setup_tool/shell/dialogs/entry_dialogs.h"

#include "platform/qt/convert.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/dialogs/form_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zenthra {

CPasswordDlg::CPasswordDlg(QWidget* parent) : QDialog(parent), m_edit(Named<QLineEdit>("password", this))
{
    setObjectName("passwordDialog");
    setWindowTitle(Caption("shell", "Password"));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMinimumWidth(190);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(24);
    grid->addWidget(Named<QLabel>("label", Caption("shell", "Password")), 0, 0, Qt::AlignBottom);
    grid->addWidget(m_edit, 1, 0);
    grid->addWidget(NewOkButton(*this), 0, 1);
    grid->addWidget(NewCancelButton(*this), 1, 1);
}

int CPasswordDlg::exec()
{
    // Emptied before asking, so that a cancelled run does not leave the password of an earlier one
    // behind.
    m_strPassword = CText();
    m_edit->clear();
    m_edit->setFocus();
    const int answer = QDialog::exec();
    if (answer == Accepted)
        m_strPassword = m_edit->text().toStdString();
    return answer;
}

CValueDlg::CValueDlg(QWidget* parent)
    : QDialog(parent), m_label(Named<QLabel>("label", this)), m_edit(Named<QLineEdit>("value", this))
{
    setObjectName("valueDialog");
    setWindowTitle(Caption("shell", "Motion Parameter"));
    // Keeps QLabel from taking a label with something like "<b>" in it for rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_edit->setMinimumWidth(280);

    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_label, 0, 0, 1, 2);
    grid->addWidget(m_edit, 1, 0, 1, 2);
    grid->addWidget(NewOkButton(*this), 2, 0);
    grid->addWidget(NewCancelButton(*this), 2, 1);
}

int CValueDlg::exec()
{
    constexpr int kSelectedCharacters = 100;
    m_label->setText(ToQString(m_strLabel));
    m_edit->setText(ToQString(m_strValue));
    m_edit->setFocus();
    // Typing replaces the selected text. Only the first 100 characters are selected, so of a value
    // with 120 the last 20 would remain; a shorter value is selected whole.
    m_edit->setSelection(0, kSelectedCharacters);
    const int answer = QDialog::exec();
    // After a cancel m_strValue still holds what the caller put in, unlike the password above,
    // which ends up empty.
    if (answer == Accepted)
        m_strValue = m_edit->text().toStdString();
    return answer;
}

} // namespace zenthra
