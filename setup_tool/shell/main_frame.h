#pragma once

#include "platform/message_queue.h"
#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/form_view.h"
#include "setup_tool/shell/link/comm_link.h"
#include "setup_tool/shell/tool_table.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <optional>

namespace zenthra {

class CCommandActions;
class CMainMenus;
class CMainStatusBar;
class CMainToolBar;
struct CommandRow;

/// Ombrix's main window. It owns the communication server and one view at a time, forwards the server's
/// events, identifies the motor and carries out the commands. Its jobs have a file each in frame/.
class CMainFrame final : public QMainWindow, private _ICommPortEvents, private ILinkOwner {
public:
    explicit CMainFrame(COmbrixApp& app);
    ~CMainFrame() override;

    /// Builds the window and its first view. False, after a message, when a server is missing.
    [[nodiscard]] bool Create();

    // Views. A switch is refused while the link is busy or the frame is to close, and waits while a handler
    // of the view is running.

    void ShowView(ViewKind kind);
    void ShowTerminal() { ShowView(ViewKind::Terminal); }
    void ShowMotorBrowser() { ShowView(ViewKind::MotorBrowser); }
    void ShowResetView();
    /// The design view that suits the motor's firmware.
    void ShowDesignTest() { ShowView(DesignTestKind()); }
    /// Makes the view again, for another motor or language. What is being written in it stays.
    void RecreateView();
    /// Ends the program as soon as nothing is running.
    void RequestClose();

    CFormView* m_pCurrentView = nullptr;
    ViewKind m_nViewKind = ViewKind::None;

    // Commands. The view is asked first.

    bool IsCommandEnabled(Command command) const;
    /// Does nothing when the command is disabled.
    void RunCommand(Command command);
    /// Brings the menus and the toolbar up to date. It happens by itself whenever the program is idle.
    void UpdateCommands();
    /// Shows a text in the first pane of the status bar.
    void SetMessageText(const CText& text);

    void SetLanguage(Language language);
    bool IsJapanese() const { return m_strLanguage == "Japanese"; }
    CText m_strLanguage = "English";

    /// Whether the user has typed the factory password, in this run or an earlier one.
    bool IsFactoryMode() const;
    void EnterFactoryPassword(const CText& typed);

    // The port and its events.

    void OpenPort(int port, int baud);
    void ClosePort();

    void OnComm(std::int32_t commEvent, std::int32_t motor, std::int32_t messageId) override;
    void OnMotorEvent(std::int32_t motorEvent, std::int32_t motor, std::int32_t value) override;
    void OnRS232(std::int32_t eventNo) override;

    CCommManager m_commManager;
    /// The current view, unless a CEventTargetGuard says otherwise.
    CEventTargetHandle m_hEventTarget;
    /// See CPowerOnHold.
    bool m_bHoldPowerOn = false;
    /// How many times the motor has announced that it was switched on. A window that has read a motor keeps
    /// this with what it read: a power-on brings back what the motor stored, whichever window had the events
    /// meanwhile.
    int PowerOnsOf(int motor) const;
    /// Starts the refresh of a power-on that came while the refresh was held back: what the frame read of
    /// motor 1 is stale since.
    void ResumePowerOnRefresh();
    /// A power-on is still to be refreshed, or is being refreshed: the motor is identified again in several
    /// exchanges, between which the window pumps.
    bool IsRefreshingAfterPowerOn() const;

    // The motor.

    void IdentifyMotor();
    /// Whether it is of the maker's own line.
    bool IsVendorMotor() const { return !m_bNoVendorToken; }
    /// Shows the firmware version and the echo mode in the status bar.
    void ShowMotorStatus(bool echoOn);

    bool m_bNoVendorToken = true;
    bool m_bEchoOn = false;
    CText m_strFirmwareVersion;
    /// What the motor said when it was last switched on, from "ID1" on.
    CText m_strPowerOnText;
    /// Firmware versions, separated by blanks.
    CText m_strVendorVersions;
    CText m_strFamilyVersions;

    // The remote help session.

    bool m_bRemoteSession = false;
    CText m_strSessionID;
    CText m_strRemoteUser;
    /// What the other party's motor has said and the terminal has not yet shown.
    CText m_strRemoteText;

private:
    enum class Life { Running, Closing, Closed };

    std::array<int, kMaxMotors + 1> m_powerOns{};

    static const CommandRow* FindCommand(Command command);
    /// No handler exchanges with the motors or waits for a reply.
    bool IsLinkIdle() const;

    // frame/creation.cpp
    void CreateTimers();
    void CreateBars();
    bool CreateCommPort();
    void OnFirstActivation();
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // frame/views.cpp
    ViewKind DesignTestKind() const;
    /// True, after telling the user why, for a view that must not open during a remote help session.
    bool RefusesInSession(ViewKind kind) const;
    bool RefusesJogInSession() const;
    bool IsViewInUse() const;
    void CreateView(ViewKind kind);
    void DestroyView();
    void OnClose();
    void FinishQueuedLines();
    void closeEvent(QCloseEvent* event) override;

    // frame/commands.cpp
    QDialog& ModelessDialog(DialogKind kind);
    void RemakeModelessDialogs();
    bool IsToolboxShown() const;
    void ShowDialog(DialogKind kind);
    void OnCopyMotorSettings();
    void OnDataLog();
    void OnScanEthernet();

    // frame/port.cpp
    void OpenSerialPort(int port);
    void OnPortChanged(int port);
    void CountBytes(Direction direction, int count) override;
    bool InRemoteSession() const override { return m_bRemoteSession; }
    bool RelayReceivedText();
    void PaceReceivedText(std::int32_t eventNo);

    // frame/identification.cpp
    void OnPowerOnTimer();
    void RefreshAfterPowerOn();
    void RefreshTerminal();
    void UpdateTorqueItem();
    void ReloadMenu();

    COmbrixApp& m_app;
    CCommLink& m_link;

    CCommandActions* m_actions = nullptr;
    CMainMenus* m_menus = nullptr;
    CMainToolBar* m_wndToolBar = nullptr;
    CMainStatusBar* m_wndStatusBar = nullptr;
    std::map<DialogKind, std::unique_ptr<QDialog>> m_modelessDialogs;

    QTimer m_switchTimer;
    QTimer m_closeTimer;
    QTimer m_receiveTimer;
    QTimer m_powerOnTimer;
    /// A power-on came while the refresh was held back.
    bool m_bPowerOnPending = false;
    /// The refresh that the timer starts comes of a held-back power-on, and leaves the view as it is.
    bool m_bRefreshKeepsView = false;
    ViewKind m_nextViewKind = ViewKind::None;
    /// The switch that is to come makes the view again, and hands the new one what the user was writing.
    bool m_bRemakingView = false;
    Clock::time_point m_lastReceiveNotice;

    Life m_life = Life::Running;
    bool m_bSettingsShown = false;
    /// Found out when first asked, since hashing is slow on purpose.
    mutable std::optional<bool> m_factoryMode;
    bool m_bRefreshing = false;
};

} // namespace zenthra
