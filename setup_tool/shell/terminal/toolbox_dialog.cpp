#include "setup_tool/shell/terminal/toolbox_dialog.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/controls/k_button.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/terminal/button_look.h"
#include "setup_tool/shell/terminal/number_list.h"

#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>

namespace zenthra {
namespace {

struct ToolboxButton {
    const char* name;
    Translatable caption;
    const char* command;
};

constexpr ToolboxButton kToolboxButtons[] = {
    {"stop", OMBRIX_TEXT("terminal", "Stop"), "]"},
    {"enable", OMBRIX_TEXT("terminal", "Enable"), "("},
    {"disable", OMBRIX_TEXT("terminal", "Disable"), ")"},
};

} // namespace

CToolboxDlg::CToolboxDlg()
    : QDialog(nullptr, Qt::WindowStaysOnTopHint), m_motorLabel(Named<QLabel>("motorLabel")),
      m_motor(Named<QComboBox>("motor"))
{
    constexpr QSize kSmallestButton{140, 32};
    setObjectName("toolbox");
    setAttribute(Qt::WA_QuitOnClose, false);

    ListNumbers(*m_motor, kListedMotors);
    m_motor->addItem({});
    Connect(m_motor, &QComboBox::activated, this, &CToolboxDlg::OnMotorChosen);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_motorLabel, 0, 0);
    grid->addWidget(m_motor, 0, 1);
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        const ToolboxButton& entry = kToolboxButtons[index];
        CkButton* button = NewTintedButton({.name = entry.name}, kActionTint);
        grid->addWidget(button, grid->rowCount(), 0, 1, 2);
        ThrowIfFailed(button->Button().put_ShowStateAsFlat(false));
        button->setMinimumSize(kSmallestButton);
        button->OnClick(Guarded(this, [this, &entry] { Send(entry.command); }));
        m_buttons[index] = button;
    }
    LoadCaptions();
}

/// Straight to the server, so that not even a remote session keeps it from this motor.
void CToolboxDlg::Send(const char* command)
{
    TheLink().m_pComm->SendZTL(FormatText("%s.%s", command, m_motor->currentText().toStdString()), "*", 0, 0);
}

void CToolboxDlg::OnMotorChosen()
{
    TheApp().m_nCurrentMotor = m_motor->currentText().toInt();
}

void CToolboxDlg::LoadCaptions()
{
    setWindowTitle(Caption("terminal", "ZT Toolbox"));
    m_motorLabel->setText(Caption("terminal", "Motor ID"));
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->SetCaption(LoadString(kToolboxButtons[index].caption));
}

void CToolboxDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        m_motor->setCurrentIndex(TheApp().m_nCurrentMotor - 1);
    QDialog::showEvent(event);
}

void CToolboxDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RunHandler(this, [this] { LoadCaptions(); });
    QDialog::changeEvent(event);
}

} // namespace zenthra
