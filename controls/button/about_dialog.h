#pragma once

#include "interfaces/k_button.h"

#include <QDialog>

namespace zenthra {

/// Brevin's About box: a sample of the button, which closes it.
class CkButtonAboutDlg : public QDialog, private IkButtonEvents {
public:
    CkButtonAboutDlg();

private:
    void Click() override { accept(); }
};

} // namespace zenthra
