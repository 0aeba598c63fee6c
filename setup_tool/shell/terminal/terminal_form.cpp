#include "setup_tool/shell/terminal/terminal_form.h"

#include "setup_tool/shell/controls/k_button.h"
#include "setup_tool/shell/dialogs/form_parts.h"
#include "setup_tool/shell/form_view.h"
#include "setup_tool/shell/terminal/command_buttons.h"
#include "setup_tool/shell/terminal/listed_motors.h"
#include "setup_tool/shell/terminal/text_pane.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zenthra {
namespace {

constexpr int kListedBanks = 30;
constexpr int kButtonSpacing = 4;
constexpr QColor kPaneColor{157, 200, 157};
constexpr QColor kChatColor{255, 255, 232};

template <class Control>
Control* Described(Control* control, const StringResource& tip, const QString& help)
{
    Describe(*control, Caption(tip), help);
    return control;
}

QString HelpForLine(const StringResource& tip, const char* line)
{
    return Caption(tip) + '\n' + Caption("terminal", "Sends: %1").arg(QString(line).replace("\r\n", "  "));
}

CkButton* NewTerminalButton(const char* name, const Translatable& caption, const ButtonTint& tint)
{
    return NewTintedButton({.name = name, .caption = LoadString(caption).Str()}, tint);
}

QBoxLayout* NewButtonRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kButtonSpacing);
    return row;
}

QGroupBox* NewButtonGroup(const char* name, const QString& title, QLayout* buttons)
{
    auto* group = Named<QGroupBox>(name, title);
    buttons->setContentsMargins(6, 4, 6, 6);
    group->setLayout(buttons);
    return group;
}

QLayout* StackUp(QLabel* label, QWidget* pane, QLayout* buttons)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(kButtonSpacing);
    column->addWidget(label);
    column->addWidget(pane, 1);
    column->addLayout(buttons);
    return column;
}

} // namespace

CTerminalForm::CTerminalForm(QWidget& view) : m_view(view)
{
    auto* grid = new QGridLayout(&view);
    grid->setSpacing(10);
    grid->addLayout(LayOutEditor(), 0, 0);
    grid->addLayout(LayOutCommands(), 0, 1);
    grid->addLayout(LayOutSentPane(), 1, 0);
    grid->addLayout(LayOutResponsePane(), 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);

    if (QLocale::system().name() == "en_CA")
        ApplyCanadianWording();
}

void CTerminalForm::SetEnabled(bool enabled) const
{
    for (QWidget* control : std::initializer_list<QWidget*>{commandLine, script, sent, response, motor, bank})
        control->setEnabled(enabled);
    for (CkButton* button : {send, step, stop, connect, clearSent, clearResponse, save, print, email})
        button->SetEnabled(enabled);
    for (const LineButton& entry : lineButtons)
        entry.button->SetEnabled(enabled);
}

void CTerminalForm::ShowMotorClass(bool makersLine) const
{
    m_scriptLabel->setText(makersLine ? Caption("terminal", "Script Window:")
                                      : Caption("terminal", "ZTL Editor:"));
    send->SetCaption(
        LoadString(makersLine ? OMBRIX_TEXT("terminal", "Run") : OMBRIX_TEXT("terminal", "Send")));
    for (CkButton* button : {step, stop, connect})
        button->setVisible(makersLine);
}

void CTerminalForm::ShowChatMode(bool chatting) const
{
    m_scriptLabel->setText(chatting ? Caption("terminal", "Chat Window:")
                                    : Caption("terminal", "Script Window:"));
    m_commandLineLabel->setText(chatting ? Caption("terminal", "Multi Line Command")
                                         : Caption("terminal", "Single Line Command"));
    connect->SetCaption(
        LoadString(chatting ? OMBRIX_TEXT("terminal", "Disconnect") : OMBRIX_TEXT("terminal", "Connect")));
    script->SetBackground(chatting ? kChatColor : QColor());
}

QLayout* CTerminalForm::LayOutEditor()
{
    const QString scriptHelp = Caption(
        "terminal",
        "Write several lines of ZTL here, or load them with File > Open, and send them with the button below.");
    m_commandLineLabel = Named<QLabel>("commandLineLabel", Caption("terminal", "Command Line:"));
    commandLine =
        Described(Named<QLineEdit>("commandLine"), IDS_TERMINAL_TIP_COMMAND_LINE,
                  Caption("terminal",
                          "Type one line of ZTL and press Enter. \"?96.1\" asks motor 1 for its position."));
    m_scriptLabel = Described(Named<QLabel>("scriptLabel"), IDS_TERMINAL_TIP_SCRIPT_LABEL, scriptHelp);
    script = Described(Named<CTextPane>("script"), IDS_TERMINAL_TIP_SCRIPT, scriptHelp);

    send = Described(
        NewTerminalButton("send", OMBRIX_TEXT("terminal", "Send"), kScriptTint), IDS_TERMINAL_TIP_SEND,
        Caption(
            "terminal",
            "Sends the script, or the command line while you are typing there. A running script stops first."));
    step = Described(NewTerminalButton("step", OMBRIX_TEXT("terminal", "Step"), kScriptTint),
                     IDS_TERMINAL_TIP_STEP,
                     Caption("terminal", "Lets a script that runs step by step go on by one line."));
    stop = Described(
        NewTerminalButton("stop", OMBRIX_TEXT("terminal", "Stop"), kScriptTint), IDS_TERMINAL_TIP_STOP,
        Caption("terminal",
                "Ends the running script. A motion that has begun goes on; the toolbox stops it."));
    connect = Described(
        NewTerminalButton("connect", OMBRIX_TEXT("terminal", "Connect"), kPlainTint),
        IDS_TERMINAL_TIP_CONNECT,
        Caption(
            "terminal",
            "Starts or ends a help session, in which another Ombrix shares the commands and the replies."));

    QBoxLayout* buttons = NewButtonRow();
    for (CkButton* button : {send, step, stop})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(connect);

    auto* column = new QVBoxLayout;
    column->setSpacing(kButtonSpacing);
    column->addWidget(m_commandLineLabel);
    column->addWidget(commandLine);
    column->addLayout(StackUp(m_scriptLabel, script, buttons), 1);
    return column;
}

QLayout* CTerminalForm::LayOutCommands()
{
    const auto rowOf = [this](const auto& table) {
        QBoxLayout* row = NewButtonRow();
        for (const CommandButton& entry : table)
            row->addWidget(NewLineButton(entry), 1);
        return row;
    };
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addLayout(LayOutMotorRow());
    column->addWidget(NewButtonGroup("dataGroup", Caption("terminal", "Motor data"), rowOf(kDataButtons)));
    column->addWidget(NewButtonGroup("informationGroup", Caption("terminal", "Motor information"),
                                     rowOf(kInformationButtons)));
    column->addWidget(
        NewButtonGroup("bankGroup", Caption("terminal", "Program bank execution"), LayOutBankRow()));
    return column;
}

QLayout* CTerminalForm::LayOutMotorRow()
{
    motor = Described(
        Named<QComboBox>("motor"), IDS_TERMINAL_TIP_MOTOR,
        Caption("terminal", "The motor that the buttons address. Choosing one asks for its status."));
    ListNumbers(*motor, kListedMotors);

    QBoxLayout* row = NewButtonRow();
    row->addWidget(Named<QLabel>("motorLabel", Caption("terminal", "Motor ID:")));
    row->addWidget(motor);
    for (const CommandButton& entry : kMotorButtons)
        row->addWidget(NewLineButton(entry), 1);
    return row;
}

QLayout* CTerminalForm::LayOutBankRow()
{
    constexpr int kNarrowestSymbol = 30;
    bank = Described(Named<QComboBox>("bank"), IDS_TERMINAL_TIP_BANK,
                     Caption("terminal", "The program bank that the start and query buttons address."));
    ListNumbers(*bank, kListedBanks);

    QBoxLayout* row = NewButtonRow();
    row->addWidget(Named<QLabel>("bankLabel", Caption("terminal", "BankNo.")));
    row->addWidget(bank);
    for (const BankButton& entry : kBankButtons) {
        CkButton* button = NewTintedButton(
            {.name = entry.name,
             .caption = entry.symbol,
             .font = {.face = entry.face, .points = entry.points, .weight = FontDescription::kBold},
             .textColor = entry.color},
            kQueryTint);
        // The symbols come in many sizes, their buttons in one.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setMinimumWidth(kNarrowestSymbol);
        button->setFixedHeight(bank->sizeHint().height() + 4);
        row->addWidget(Described(button, entry.tip, HelpForLine(entry.tip, entry.line)), 1);
        lineButtons.push_back({button, entry.line, entry.stopsScript});
    }
    return row;
}

QLayout* CTerminalForm::LayOutSentPane()
{
    sent = Described(Named<CTextPane>("sent"), IDS_TERMINAL_TIP_SENT,
                     Caption("terminal", "Everything that the terminal has sent, in order."));
    sent->SetBackground(kPaneColor);
    clearSent = Described(NewTerminalButton("clearSent", OMBRIX_TEXT("terminal", "Clear"), kPlainTint),
                          IDS_TERMINAL_TIP_CLEAR_SENT,
                          Caption("terminal", "Empties the window above. Nothing is sent to the motor."));

    QBoxLayout* buttons = NewButtonRow();
    buttons->addStretch();
    buttons->addWidget(clearSent);
    return StackUp(Named<QLabel>("sentLabel", Caption("terminal", "Sent ZTL:")), sent, buttons);
}

QLayout* CTerminalForm::LayOutResponsePane()
{
    response = Described(Named<CTextPane>("response"), IDS_TERMINAL_TIP_RESPONSE,
                         Caption("terminal", "The last 10000 characters that the motors have sent."));
    response->SetBackground(kPaneColor);
    save = Described(
        NewTerminalButton("save", OMBRIX_TEXT("terminal", "Save"), kPlainTint), IDS_TERMINAL_TIP_SAVE,
        Caption("terminal", "Writes the time, the sent commands and the replies to a text file."));
    print = Described(NewTerminalButton("print", OMBRIX_TEXT("terminal", "Print"), kPlainTint),
                      IDS_TERMINAL_TIP_PRINT,
                      Caption("terminal", "Prints the time, the sent commands and the replies."));
    email = Described(
        NewTerminalButton("email", OMBRIX_TEXT("terminal", "Email"), kPlainTint), IDS_TERMINAL_TIP_EMAIL,
        Caption("terminal", "Hands the time, the sent commands and the replies to your mail program."));
    clearResponse =
        Described(NewTerminalButton("clearResponse", OMBRIX_TEXT("terminal", "Clear"), kPlainTint),
                  IDS_TERMINAL_TIP_CLEAR_RESPONSE, clearSent->whatsThis());

    QBoxLayout* buttons = NewButtonRow();
    for (CkButton* button : {save, print, email})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(clearResponse);
    return StackUp(Named<QLabel>("responseLabel", Caption("terminal", "Motor Response:")), response, buttons);
}

CkButton* CTerminalForm::NewLineButton(const CommandButton& row)
{
    CkButton* button = NewTerminalButton(row.name, row.caption, row.tint);
    lineButtons.push_back({button, row.line});
    return Described(button, row.tip, HelpForLine(row.tip, row.line));
}

void CTerminalForm::ApplyCanadianWording() const
{
    m_view.findChild<QLabel*>("motorLabel")->setText(Caption("terminal", "Current Motor:"));
    m_view.findChild<QGroupBox*>("informationGroup")->setTitle(Caption("terminal", "Motor status"));
    dynamic_cast<CkButton&>(*m_view.findChild<QWidget*>("status"))
        .SetCaption(LoadString(OMBRIX_TEXT("terminal", "Alarms")));
}

} // namespace zenthra
