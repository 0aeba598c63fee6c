/*
 * Declares the About box, which its constructor builds in full.
 */
#pragma once

#include <QDialog>

namespace zenthra {

class CParvexAboutDlg final : public QDialog {
public:
    explicit CParvexAboutDlg(QWidget* parent);
};

} // namespace zenthra
