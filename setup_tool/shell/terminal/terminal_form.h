#pragma once

#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace zenthra {

class CkButton;
class CTextPane;
struct CommandButton;

/// The controls of the terminal, which owns them.
class CTerminalForm {
public:
    /// A button and the line of command_buttons.h that it sends.
    struct LineButton {
        CkButton* button;
        const char* line;
        bool stopsScript = false;
    };

    /// Makes the controls and lays them out.
    explicit CTerminalForm(QWidget& view);

    void SetEnabled(bool enabled) const;
    /// The maker's own motors run scripts and take remote help; the others only take lines.
    void ShowMotorClass(bool makersLine) const;
    void ShowChatMode(bool chatting) const;

    QLineEdit* commandLine;
    CTextPane* script;
    CTextPane* sent;
    CTextPane* response;
    QComboBox* motor;
    QComboBox* bank;

    std::vector<LineButton> lineButtons;
    CkButton* send;
    CkButton* step;
    CkButton* stop;
    CkButton* connect;
    CkButton* clearSent;
    CkButton* clearResponse;
    CkButton* save;
    CkButton* print;
    CkButton* email;

private:
    QLayout* LayOutEditor();
    QLayout* LayOutCommands();
    QLayout* LayOutMotorRow();
    QLayout* LayOutBankRow();
    QLayout* LayOutSentPane();
    QLayout* LayOutResponsePane();
    CkButton* NewLineButton(const CommandButton& row);
    void ApplyCanadianWording() const;

    QWidget& m_view;
    QLabel* m_commandLineLabel;
    QLabel* m_scriptLabel;
};

} // namespace zenthra
