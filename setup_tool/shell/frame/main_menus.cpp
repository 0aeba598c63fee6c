#include "setup_tool/shell/frame/main_menus.h"

#include "setup_tool/resources/string_table.h"
#include "setup_tool/shell/frame/command_actions.h"

#include <QMenu>
#include <QMenuBar>

#include <span>

namespace zenthra {
namespace {

/// An item shows the key that runs its command, which the frame's accelerators decide.
struct MenuItem {
    Command command{};
    Translatable caption{};
};

struct Popup {
    Translatable caption;
    std::span<const MenuItem> items;
    /// It hangs in the popup before it, not in the bar.
    bool nested = false;
};

constexpr MenuItem kSeparator{};

constexpr MenuItem kFileItems[] = {
    {Command::FileOpen, OMBRIX_TEXT("shell", "&Open")},
    kSeparator,
    {Command::Exit, OMBRIX_TEXT("shell", "E&xit")},
};

constexpr MenuItem kEditItems[] = {
    {Command::EditUndo, OMBRIX_TEXT("shell", "&Undo")},   kSeparator,
    {Command::EditCut, OMBRIX_TEXT("shell", "Cu&t")},     {Command::EditCopy, OMBRIX_TEXT("shell", "&Copy")},
    {Command::EditPaste, OMBRIX_TEXT("shell", "&Paste")},
};

// For the other motors of the family.

constexpr MenuItem kFamilyViewItems[] = {
    {Command::Toolbox, OMBRIX_TEXT("shell", "ZT Toolbox")},
    {Command::ViewToolBar, OMBRIX_TEXT("shell", "&Toolbar")},
    {Command::ViewStatusBar, OMBRIX_TEXT("shell", "&Status Bar")},
};

constexpr MenuItem kFamilyLanguageItems[] = {
    {Command::Japanese, OMBRIX_TEXT("shell", "&Japanese")},
};

constexpr MenuItem kFamilyCommunicationItems[] = {
    {Command::OpenCom1, OMBRIX_TEXT("shell", "COM &1")},
    {Command::OpenCom2, OMBRIX_TEXT("shell", "COM &2")},
    {Command::OpenCom3, OMBRIX_TEXT("shell", "COM &3")},
    {Command::OpenCom4, OMBRIX_TEXT("shell", "COM &4")},
    {Command::OpenCom5, OMBRIX_TEXT("shell", "COM &5")},
    {Command::OpenCom6, OMBRIX_TEXT("shell", "COM &6")},
    kSeparator,
    {Command::ClosePort, OMBRIX_TEXT("shell", "&Close")},
};

constexpr MenuItem kFamilyWindowItems[] = {
    {Command::Terminal, OMBRIX_TEXT("shell", "&Terminal")},
    {Command::MotorBrowser, OMBRIX_TEXT("shell", "Motor &Browser")},
    {Command::Jog, OMBRIX_TEXT("shell", "&Jog")},
    {Command::MotionChart, OMBRIX_TEXT("shell", "&Graph")},
    {Command::DesignTest, OMBRIX_TEXT("shell", "&Response Adjustment")},
};

constexpr MenuItem kFamilyToolItems[] = {
    {Command::SpeedCalculator, OMBRIX_TEXT("shell", "&Speed Calculator")},
    {Command::MotionCalculator, OMBRIX_TEXT("shell", "&Motion Calculator")},
    kSeparator,
    {Command::CopyMotorSettings, OMBRIX_TEXT("shell", "&CopyMotorSettings")},
};

constexpr MenuItem kFamilyOptionItems[] = {
    {Command::DataLog, OMBRIX_TEXT("shell", "&Data Log")},
    {Command::VersionManager, OMBRIX_TEXT("shell", "&Version Manager")},
};

constexpr MenuItem kFamilyHelpItems[] = {
    {Command::HelpContents, OMBRIX_TEXT("shell", "Contents")},
    kSeparator,
    {Command::About, OMBRIX_TEXT("shell", "&About Ombrix ...")},
};

constexpr Popup kFamilyMenu[] = {
    {OMBRIX_TEXT("shell", "&File"), kFileItems},
    {OMBRIX_TEXT("shell", "&Edit"), kEditItems},
    {OMBRIX_TEXT("shell", "&View"), kFamilyViewItems},
    {OMBRIX_TEXT("shell", "Langauage"), kFamilyLanguageItems, true},
    {OMBRIX_TEXT("shell", "&Communication"), kFamilyCommunicationItems},
    {OMBRIX_TEXT("shell", "&Windows"), kFamilyWindowItems},
    {OMBRIX_TEXT("shell", "&Tools"), kFamilyToolItems},
    {OMBRIX_TEXT("shell", "&Options"), kFamilyOptionItems},
    {OMBRIX_TEXT("shell", "&Help"), kFamilyHelpItems},
};

// For the maker's own line.

constexpr MenuItem kVendorViewItems[] = {
    {Command::Toolbox, OMBRIX_TEXT("shell", "ZT Toolbox")},
    {Command::ViewToolBar, OMBRIX_TEXT("shell", "&Toolbar")},
    {Command::ViewStatusBar, OMBRIX_TEXT("shell", "&Status Bar")},
    {Command::SessionId, OMBRIX_TEXT("shell", "&Session ID")},
};

constexpr MenuItem kVendorCommunicationItems[] = {
    {Command::OpenCom1, OMBRIX_TEXT("shell", "COM &1")},
    {Command::OpenCom2, OMBRIX_TEXT("shell", "COM &2")},
    {Command::OpenCom3, OMBRIX_TEXT("shell", "COM &3")},
    {Command::OpenCom4, OMBRIX_TEXT("shell", "COM &4")},
    {Command::OpenCom5, OMBRIX_TEXT("shell", "COM &5")},
    {Command::OpenCom6, OMBRIX_TEXT("shell", "COM &6")},
    kSeparator,
    {Command::ScanEthernet, OMBRIX_TEXT("shell", "Scan Ethernet Card")},
    {Command::ClosePort, OMBRIX_TEXT("shell", "&Close")},
};

constexpr MenuItem kVendorWindowItems[] = {
    {Command::Terminal, OMBRIX_TEXT("shell", "&Terminal")},
    {Command::Jog, OMBRIX_TEXT("shell", "&Jog")},
    {Command::MotorBrowser, OMBRIX_TEXT("shell", "&Motor Browser")},
    {Command::ResetMotor, OMBRIX_TEXT("shell", "&Reset Motor")},
    {Command::MotionChart, OMBRIX_TEXT("shell", "&Motion Graph")},
    {Command::HinfDesign, OMBRIX_TEXT("shell", "&Hinf Controller Design Profetional")},
    {Command::DesignTest, OMBRIX_TEXT("shell", "Hinf Control Design and Test ")},
};

constexpr MenuItem kVendorToolItems[] = {
    {Command::DumpParameters, OMBRIX_TEXT("shell", "&Dump K Parameters")},
    {Command::CopyMotorSettings, OMBRIX_TEXT("shell", "&CopyMotorSetting")},
};

constexpr MenuItem kVendorCalculatorItems[] = {
    {Command::SpeedCalculator, OMBRIX_TEXT("shell", "&Speed Calculator")},
    {Command::MotionCalculator, OMBRIX_TEXT("shell", "&Variable Calculator")},
    {Command::Parvex, OMBRIX_TEXT("shell", "&Parvex")},
};

constexpr MenuItem kVendorLanguageItems[] = {
    {Command::English, OMBRIX_TEXT("shell", "&English")},
    {Command::Japanese, OMBRIX_TEXT("shell", "&Japanese")},
};

constexpr MenuItem kVendorOptionItems[] = {
    {Command::DataLog, OMBRIX_TEXT("shell", "&Data Log")},
    {Command::FactoryPassword, OMBRIX_TEXT("shell", "&Factory Parameters")},
    {Command::ChartPassword, OMBRIX_TEXT("shell", "&Chart Password")},
    {Command::DatabaseUrl, OMBRIX_TEXT("shell", "&WebDB URL")},
    {Command::VersionManager, OMBRIX_TEXT("shell", "&Version Manager")},
};

constexpr MenuItem kVendorHelpItems[] = {
    {Command::About, OMBRIX_TEXT("shell", "&About Ombrix ...")},
    {Command::HelpContents, OMBRIX_TEXT("shell", "Search The Topic")},
};

constexpr Popup kVendorMenu[] = {
    {OMBRIX_TEXT("shell", "&File"), kFileItems},
    {OMBRIX_TEXT("shell", "&Edit"), kEditItems},
    {OMBRIX_TEXT("shell", "&View"), kVendorViewItems},
    {OMBRIX_TEXT("shell", "&Communication"), kVendorCommunicationItems},
    {OMBRIX_TEXT("shell", "&Windows"), kVendorWindowItems},
    {OMBRIX_TEXT("shell", "&Tools"), kVendorToolItems},
    {OMBRIX_TEXT("shell", "Calc&ulators"), kVendorCalculatorItems},
    {OMBRIX_TEXT("shell", "Language"), kVendorLanguageItems},
    {OMBRIX_TEXT("shell", "&Options"), kVendorOptionItems},
    {OMBRIX_TEXT("shell", "&Help"), kVendorHelpItems},
};

void FillPopup(QMenu& menu, const Popup& popup, CCommandActions& actions)
{
    menu.setTitle(Caption(popup.caption));
    for (const MenuItem& item : popup.items) {
        if (!item.caption.english) {
            menu.addSeparator();
            continue;
        }
        QAction& action = actions.Action(item.command);
        const QString key = CCommandActions::KeyText(item.command);
        action.setText(key.isEmpty() ? Caption(item.caption) : Caption(item.caption) + '\t' + key);
        menu.addAction(&action);
    }
}

} // namespace

CMainMenus::CMainMenus(QMenuBar& bar, CCommandActions& actions)
    : QObject(&bar), m_bar(bar), m_actions(actions)
{
    for (std::size_t count = std::max(std::size(kFamilyMenu), std::size(kVendorMenu)); count > 0; --count)
        m_popups.push_back(new QMenu(&bar));
}

void CMainMenus::Load(bool vendorMotor)
{
    m_bar.clear();
    for (QMenu* menu : m_popups)
        menu->clear();

    const auto popups = vendorMotor ? std::span<const Popup>(kVendorMenu) : kFamilyMenu;
    for (std::size_t index = 0; index < popups.size(); ++index) {
        FillPopup(*m_popups[index], popups[index], m_actions);
        if (popups[index].nested)
            m_popups[index - 1]->addMenu(m_popups[index]);
        else
            m_bar.addMenu(m_popups[index]);
    }
}

void CMainMenus::Remove(Command command)
{
    for (QMenu* menu : m_popups)
        menu->removeAction(&m_actions.Action(command));
}

} // namespace zenthra
