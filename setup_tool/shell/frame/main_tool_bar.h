#pragma once

#include <QToolBar>

namespace zenthra {

class CCommandActions;

class CMainToolBar final : public QToolBar {
public:
    CMainToolBar(CCommandActions& actions, QWidget* parent);

    /// The last buttons depend on whether the motor is of the maker's own line.
    void ShowVariantButtons(bool vendorMotor);

private:
    CCommandActions& m_actions;
    QAction* m_lastSeparator = nullptr;
};

} // namespace zenthra
