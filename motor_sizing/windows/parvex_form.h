#pragma once

#include "motor_sizing/model/worksheet.h"

#include <vector>

class QAction;
class QComboBox;
class QDialog;
class QLayout;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace zenthra {

class CIndicator1;
class CSizingPage;

/// The menus and controls of the main dialog, which owns them.
class CParvexForm {
public:
    CParvexForm(QDialog& dialog, Worksheet& sheet);

    /// Checks the radio button, and shows the drive's drawing, tabs and labels.
    void ShowDrive(DriveType drive) const;

    QAction* print = nullptr;
    QAction* exit = nullptr;
    QAction* metric = nullptr;
    QAction* imperial = nullptr;
    QAction* about = nullptr;

    QPushButton* calculate = nullptr;
    QRadioButton* ballScrew = nullptr;
    QRadioButton* beltDrive = nullptr;
    QPushButton* addUpdate = nullptr;
    QPushButton* remove = nullptr;
    QComboBox* actuators = nullptr;

    QTabWidget* inputTabs = nullptr;
    std::vector<CSizingPage*> inputPages;
    std::vector<CSizingPage*> resultPages;

private:
    QMenuBar* NewMenuBar();
    QLayout* NewDriveColumn();
    QWidget* NewSelectionGroup();

    CIndicator1* m_drawing = nullptr;
};

} // namespace zenthra
