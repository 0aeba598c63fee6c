#include "setup_tool/shell/terminal/toolbox_dialog.h"

#include "interfaces/comm_port.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/controls/k_button.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/link/addressing.h"
#include "setup_tool/shell/link/stopping.h"
#include "setup_tool/shell/terminal/button_look.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>

namespace zenthra {
namespace {

constexpr char kStopCommand = ']';

struct ToolboxButton {
    const char* name;
    Translatable caption;
    char command;
};

constexpr ToolboxButton kToolboxButtons[] = {
    {"stop", OMBRIX_TEXT("terminal", "Stop"), kStopCommand},
    {"enable", OMBRIX_TEXT("terminal", "Enable"), '('},
    {"disable", OMBRIX_TEXT("terminal", "Disable"), ')'},
};

} // namespace

CToolboxDlg::CToolboxDlg() : m_motor(Named<QComboBox>("motor"))
{
    constexpr QSize kSmallestButton{210, 34};
    setObjectName("toolbox");
    setWindowTitle(Caption("terminal", "ZT Toolbox"));
    setAttribute(Qt::WA_QuitOnClose, false);

    // Every motor that a line can address, since the other windows reach them all.
    ListNumbers(*m_motor, kMaxMotors);
    m_motor->addItem({});
    Connect(m_motor, &QComboBox::activated, this, &CToolboxDlg::OnMotorChosen);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Caption("terminal", "Motor ID")), 0, 0);
    grid->addWidget(m_motor, 0, 1);
    for (const ToolboxButton& entry : kToolboxButtons) {
        CkButton* button =
            NewTintedButton({.name = entry.name, .caption = LoadString(entry.caption).Str()}, kActionTint);
        grid->addWidget(button, grid->rowCount(), 0, 1, 2);
        ThrowIfFailed(button->Button().put_ShowStateAsFlat(false));
        button->setMinimumSize(kSmallestButton);
        button->OnClick([this, &entry] { Send(entry.command); });
    }
}

/// Straight to the server, so that not even a remote session keeps it from this motor. Only the empty item
/// leaves the motor unnamed.
void CToolboxDlg::Send(char command)
{
    const int motor = m_motor->currentText().toInt();
    const CText line = motor >= 1 ? AddressLine(CText(command), motor) : FormatText("%c.", command);
    if (command == kStopCommand)
        SendStop(TheLink(), line, "*", 0, 0);
    else
        TheLink().m_pComm->SendZTL(line, "*", 0, 0);
}

void CToolboxDlg::OnMotorChosen()
{
    TheApp().m_nCurrentMotor = m_motor->currentText().toInt();
}

void CToolboxDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        const int motor = TheApp().m_nCurrentMotor;
        m_motor->setCurrentIndex(motor >= 1 && motor <= kMaxMotors ? motor - 1 : m_motor->count() - 1);
    }
    QDialog::showEvent(event);
}

} // namespace zenthra
