// What the frame's commands do, and when they are enabled.

#include "platform/folders.h"
#include "platform/prompt.h"
#include "platform/qt/convert.h"
#include "platform/qt/modal.h"
#include "setup_tool/resources/strings/remote.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/dialogs/about_dialog.h"
#include "setup_tool/shell/dialogs/comm_settings_dialog.h"
#include "setup_tool/shell/dialogs/data_log_dialog.h"
#include "setup_tool/shell/dialogs/entry_dialogs.h"
#include "setup_tool/shell/dialogs/version_manager_dialog.h"
#include "setup_tool/shell/frame/command_actions.h"
#include "setup_tool/shell/frame/main_status_bar.h"
#include "setup_tool/shell/frame/main_tool_bar.h"
#include "setup_tool/shell/frame/password_hash.h"
#include "setup_tool/shell/handler.h"
#include "setup_tool/shell/main_frame.h"

#include <QProcess>
#include <QScreen>

#include <algorithm>

namespace zenthra {
namespace {

/// Toolbar buttons, and the menu commands whose work they do. The H-infinity button has none: it is never
/// enabled.
constexpr std::pair<Command, Command> kMenuTwins[] = {
    {Command::ToolCom1, Command::OpenCom1},
    {Command::ToolCom2, Command::OpenCom2},
    {Command::ToolCom3, Command::OpenCom3},
    {Command::ToolCom4, Command::OpenCom4},
    {Command::ToolCom5, Command::OpenCom5},
    {Command::ToolCom6, Command::OpenCom6},
    {Command::ToolClosePort, Command::ClosePort},
    {Command::ToolTerminal, Command::Terminal},
    {Command::ToolJog, Command::Jog},
    {Command::ToolMotionChart, Command::MotionChart},
    {Command::ToolResetMotor, Command::ResetMotor},
    {Command::ToolDesignTest, Command::DesignTest},
};

Command MenuTwinOf(Command command)
{
    const auto* twins = std::ranges::find(kMenuTwins, command, &std::pair<Command, Command>::first);
    return twins == std::end(kMenuTwins) ? command : twins->second;
}

template <class Dialog>
void RunFrameDialog(CMainFrame& frame)
{
    Dialog dialog(&frame);
    RunModal(dialog);
}

std::optional<CText> AskPassword(CMainFrame& frame)
{
    CPasswordDlg dialog(&frame);
    return RunModal(dialog) == QDialog::Accepted ? std::optional(dialog.m_strPassword) : std::nullopt;
}

void OnFactoryPassword(CMainFrame& frame)
{
    if (const std::optional<CText> typed = AskPassword(frame))
        frame.EnterFactoryPassword(*typed);
}

void OnChartPassword(CMainFrame& frame)
{
    if (const std::optional<CText> typed = AskPassword(frame))
        kTypedChartPasswordSetting.Write(HashPassword(*typed));
}

void OnDatabaseUrl(CMainFrame& frame)
{
    CValueDlg dialog(&frame);
    dialog.m_strLabel = LoadString(OMBRIX_TEXT("shell", "WebDB URL"));
    dialog.m_strValue = kDatabaseUrlSetting.Read();
    if (RunModal(dialog) == QDialog::Accepted)
        kDatabaseUrlSetting.Write(dialog.m_strValue);
}

void OnSessionId(CMainFrame& frame)
{
    ShowMessage(FormatText(LoadString(kRemoteSessionId), frame.m_strSessionID));
}

void StartParvex(CMainFrame&)
{
    if (!QProcess::startDetached(ToQString((ProgramFolder() / "parvex").string()), {}))
        QProcess::startDetached("parvex", {});
}

void ToggleVisible(QWidget& widget)
{
    widget.setVisible(widget.isHidden());
}

} // namespace

/// A command that names a view or a dialog needs it in the table of tools, and shows it unless `run` is set.
struct CommandRow {
    enum class When { Always, PortOpen, PortClosed, InSession };

    Command command;
    When when = When::Always;
    std::optional<ViewKind> view;
    std::optional<DialogKind> dialog;
    /// Not while a handler exchanges with the motors: the command would stop, query or write to a motor in
    /// the middle of being read, take the replies meant for the reader, or leave it what it had before.
    bool idleLink = false;
    void (*run)(CMainFrame&) = nullptr;
};

const CommandRow* CMainFrame::FindCommand(Command command)
{
    using Frame = CMainFrame;
    using When = CommandRow::When;
    // clang-format off
    static constexpr CommandRow kCommands[] = {
        {.command = Command::OpenUsb,  .when = When::PortClosed, .run = [](Frame& f) { f.OpenSerialPort(0); }},
        {.command = Command::OpenCom1, .when = When::PortClosed, .run = [](Frame& f) { f.OpenSerialPort(1); }},
        {.command = Command::OpenCom2, .when = When::PortClosed, .run = [](Frame& f) { f.OpenSerialPort(2); }},
        {.command = Command::OpenCom3, .when = When::PortClosed, .run = [](Frame& f) { f.OpenSerialPort(3); }},
        {.command = Command::OpenCom4, .when = When::PortClosed, .run = [](Frame& f) { f.OpenSerialPort(4); }},
        {.command = Command::OpenCom5, .when = When::PortClosed, .run = [](Frame& f) { f.OpenSerialPort(5); }},
        {.command = Command::OpenCom6, .when = When::PortClosed, .run = [](Frame& f) { f.OpenSerialPort(6); }},
        {.command = Command::ClosePort, .when = When::PortOpen,  .run = [](Frame& f) { f.ClosePort(); }},
        {.command = Command::CommSettings, .idleLink = true, .run = RunFrameDialog<CCommSettingsDlg>},
        {.command = Command::SessionId, .when = When::InSession, .run = OnSessionId},
        {.command = Command::ScanEthernet, .run = [](Frame& f) { f.OnScanEthernet(); }},

        // Every view reads the motors as it opens.
        {.command = Command::Terminal,     .when = When::PortOpen, .view = ViewKind::Terminal, .idleLink = true},
        {.command = Command::MotorBrowser, .when = When::PortOpen, .view = ViewKind::MotorBrowser,
         .idleLink = true},
        {.command = Command::MotionChart,  .when = When::PortOpen, .view = ViewKind::MotionChart,
         .idleLink = true},
        {.command = Command::HinfDesign,   .when = When::Always,   .view = ViewKind::HinfDesign, .idleLink = true},
        {.command = Command::ResetMotor,   .when = When::PortOpen, .view = ViewKind::ResetMotor, .idleLink = true,
         .run = [](Frame& f) { f.ShowResetView(); }},
        {.command = Command::DesignTest,   .when = When::PortOpen, .view = ViewKind::DesignDST, .idleLink = true,
         .run = [](Frame& f) { f.ShowDesignTest(); }},

        {.command = Command::Jog, .when = When::PortOpen, .dialog = DialogKind::Jog, .idleLink = true},
        {.command = Command::Toolbox,           .dialog = DialogKind::Toolbox},
        {.command = Command::SpeedCalculator,   .dialog = DialogKind::SpeedCalculator},
        {.command = Command::MotionCalculator,  .dialog = DialogKind::MotionCalculator, .idleLink = true},
        {.command = Command::CopyMotorSettings, .dialog = DialogKind::CopyMotor, .idleLink = true,
         .run = [](Frame& f) { f.OnCopyMotorSettings(); }},
        {.command = Command::Parvex, .run = StartParvex},

        // Mailing the log closes the port for a moment, which would cut a reply short.
        {.command = Command::DataLog, .idleLink = true, .run = [](Frame& f) { f.OnDataLog(); }},
        {.command = Command::VersionManager, .run = RunFrameDialog<CVersionManagerDlg>},
        // The browser scans the motors again for the new mode.
        {.command = Command::FactoryPassword, .when = When::PortOpen, .idleLink = true, .run = OnFactoryPassword},
        {.command = Command::ChartPassword,   .when = When::PortOpen, .run = OnChartPassword},
        {.command = Command::DatabaseUrl,     .when = When::PortOpen, .run = OnDatabaseUrl},
        // A switch makes the view and the calculators anew, and they read the motor.
        {.command = Command::English,  .when = When::PortOpen, .idleLink = true,
         .run = [](Frame& f) { f.SetLanguage(Language::English); }},
        {.command = Command::Japanese, .when = When::PortOpen, .idleLink = true,
         .run = [](Frame& f) { f.SetLanguage(Language::Japanese); }},

        {.command = Command::ViewToolBar,   .run = [](Frame& f) { ToggleVisible(*f.m_wndToolBar); }},
        {.command = Command::ViewStatusBar, .run = [](Frame& f) { ToggleVisible(*f.m_wndStatusBar); }},
        {.command = Command::HelpContents,  .run = [](Frame&) {}},
        {.command = Command::About,         .run = RunFrameDialog<CAboutDlg>},
        {.command = Command::Exit,          .run = [](Frame& f) { f.RequestClose(); }},
    };
    // clang-format on
    const auto* row = std::ranges::find(kCommands, MenuTwinOf(command), &CommandRow::command);
    return row == std::end(kCommands) ? nullptr : row;
}

bool CMainFrame::IsCommandEnabled(Command command) const
{
    // To the very end, a motor can be stopped.
    if (m_life != Life::Running && command != Command::Toolbox)
        return false;
    if (m_pCurrentView && m_pCurrentView->HandlesCommand(command))
        return m_pCurrentView->isEnabled() && m_pCurrentView->IsCommandEnabled(command);

    const CommandRow* row = FindCommand(command);
    if (!row || (row->view && !m_app.m_tools.views.contains(*row->view)) ||
        (row->dialog && !m_app.m_tools.dialogs.contains(*row->dialog)) || (row->idleLink && !IsLinkIdle()))
        return false;
    using When = CommandRow::When;
    if (row->when == When::InSession)
        return m_bRemoteSession;
    return row->when == When::Always || (row->when == When::PortOpen) == m_link.IsOpen();
}

bool CMainFrame::IsLinkIdle() const
{
    return !m_link.m_bBusy && !m_link.IsAwaitingReply();
}

void CMainFrame::RunCommand(Command command)
{
    if (!IsCommandEnabled(command))
        return;
    if (m_pCurrentView && m_pCurrentView->HandlesCommand(command)) {
        m_pCurrentView->RunCommand(command);
        return;
    }
    RunHandler(this, [this, row = FindCommand(command)] {
        if (row->run)
            row->run(*this);
        else if (row->view)
            ShowView(*row->view);
        else
            ShowDialog(*row->dialog);
    });
}

void CMainFrame::UpdateCommands()
{
    m_actions->Enable([this](Command command) { return IsCommandEnabled(command); });
    m_actions->Check(Command::Toolbox, IsToolboxShown());
    m_actions->Check(Command::ViewToolBar, !m_wndToolBar->isHidden());
    m_actions->Check(Command::ViewStatusBar, !m_wndStatusBar->isHidden());
}

void CMainFrame::SetMessageText(const CText& text)
{
    m_wndStatusBar->SetMessageText(text);
}

void CMainFrame::ShowDialog(DialogKind kind)
{
    if (kind == DialogKind::Jog && RefusesJogInSession())
        return;
    if (kind == DialogKind::Jog || kind == DialogKind::CopyMotor) {
        RunModal(*m_app.m_tools.dialogs.at(kind)());
    } else if (kind == DialogKind::Toolbox && IsToolboxShown()) {
        ModelessDialog(kind).hide();
    } else {
        ModelessDialog(kind).show();
        ModelessDialog(kind).raise();
    }
}

QDialog& CMainFrame::ModelessDialog(DialogKind kind)
{
    if (!m_modelessDialogs.contains(kind)) {
        std::unique_ptr<QDialog> dialog = m_app.m_tools.dialogs.at(kind)();
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint, kind == DialogKind::Toolbox);
        dialog->setWindowIcon(windowIcon());
        dialog->move(screen()->availableGeometry().topLeft());
        m_modelessDialogs[kind] = std::move(dialog);
    }
    return *m_modelessDialogs.at(kind);
}

bool CMainFrame::IsToolboxShown() const
{
    const auto toolbox = m_modelessDialogs.find(DialogKind::Toolbox);
    return toolbox != m_modelessDialogs.end() && toolbox->second->isVisible();
}

void CMainFrame::SetLanguage(Language language)
{
    SetResourceLanguage(language);
    const CText name = language == Language::Japanese ? "Japanese" : "English";
    if (std::exchange(m_strLanguage, name) != name) {
        kLanguageSetting.Write(name);
        RemakeModelessDialogs();
    }
    ReloadMenu();
    m_wndStatusBar->Retranslate();
    RecreateView();
}

void CMainFrame::RemakeModelessDialogs()
{
    for (auto& [kind, dialog] : std::exchange(m_modelessDialogs, {})) {
        if (IsHandlerRunning(*dialog)) {
            m_modelessDialogs[kind] = std::move(dialog);
        } else {
            ModelessDialog(kind).move(dialog->pos());
            ModelessDialog(kind).setVisible(dialog->isVisible());
        }
    }
}

bool CMainFrame::IsFactoryMode() const
{
    if (!m_factoryMode)
        m_factoryMode =
            MatchesPasswordHash(kFactoryPasswordSetting.Read(), kTypedFactoryPasswordSetting.Read());
    return *m_factoryMode;
}

void CMainFrame::EnterFactoryPassword(const CText& typed)
{
    m_factoryMode = typed == kFactoryPasswordSetting.Read();
    kTypedFactoryPasswordSetting.Write(HashPassword(typed));
    if (m_pCurrentView)
        RunHandler(m_pCurrentView, [this] { m_pCurrentView->OnFactoryModeChanged(); });
}

void CMainFrame::OnCopyMotorSettings()
{
    // Copying sends the motors' passwords.
    m_commManager.Setm_WriteToLogFile(0);
    ShowDialog(DialogKind::CopyMotor);
    if (m_app.m_settings.m_nLogFile != 0)
        m_commManager.Setm_WriteToLogFile(1);
}

void CMainFrame::OnDataLog()
{
    const bool wasOpen = m_link.IsOpen();
    CDataLogDlg dialog(m_app.m_settings, m_link, this);
    if (RunModal(dialog) == QDialog::Accepted)
        m_commManager.Setm_WriteToLogFile(m_app.m_settings.m_nLogFile != 0 ? 1 : 0);
    // Mailing the log closes the port, and opening it again can fail.
    if (wasOpen && !m_link.IsOpen())
        ClosePort();
}

void CMainFrame::OnScanEthernet()
{
    const CText list = m_commManager.SearchXPort();
    ShowMessage(list);
    kEthernetCardSetting.Write(list.Contains(':') ? "Y" : "N");
}

} // namespace zenthra
