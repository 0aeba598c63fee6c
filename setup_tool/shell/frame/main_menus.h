#pragma once

#include "setup_tool/shell/commands.h"

#include <QObject>

#include <vector>

class QMenu;
class QMenuBar;

namespace zenthra {

class CCommandActions;

/// Fills the menu bar with one of its two sets of menus.
class CMainMenus final : public QObject {
public:
    CMainMenus(QMenuBar& bar, CCommandActions& actions);

    /// In the language in force.
    void Load(bool vendorMotor);
    /// Until the next Load().
    void Remove(Command command);

private:
    QMenuBar& m_bar;
    CCommandActions& m_actions;
    /// They are refilled and never deleted, since Load() can run inside the click on one of their items.
    std::vector<QMenu*> m_popups;
};

} // namespace zenthra
