/*
 * A dialog whose whole content is set up by its constructor.
 */
#pragma once

#include <QDialog>

namespace zenthra {

class CAboutDlg final : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

} // namespace zenthra
