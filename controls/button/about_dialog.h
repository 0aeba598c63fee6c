#pragma once

#include "interfaces/k_button.h"

#include <QDialog>

namespace zenthra {

/// Brevin's About box: a sample of the button, which closes it.
class CkButtonAboutDlg : public QDialog, private IkButtonEvents {
public:
    CkButtonAboutDlg();
    ~CkButtonAboutDlg() override;

private:
    void Click() override;
    void Disconnect();

    /// Null once the box no longer listens to it.
    IkButton* m_ok = nullptr;
};

} // namespace zenthra
