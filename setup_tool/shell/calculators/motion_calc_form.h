#pragma once

#include "setup_tool/shell/calculators/motion_calculator.h"

class QButtonGroup;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;

namespace zenthra {

class CNumberEdit;

/// The controls of the motion calculator and their layout. They belong to the dialog that it fills.
class CMotionCalcForm {
public:
    /// A number between its name and its unit.
    struct Field {
        QLabel* caption = nullptr;
        CNumberEdit* edit = nullptr;
        QLabel* unit = nullptr;
    };

    explicit CMotionCalcForm(QDialog& dialog);

    /// The ids of these buttons are values of MoveQuantity and of MotionType.
    QButtonGroup* unknown;
    QButtonGroup* motion;
    std::array<Field, CMotionCalculator::kInputs> inputs;
    QPushButton* calculate = nullptr;
    Field solution;
    CNumberEdit* t1 = nullptr;
    CNumberEdit* t2 = nullptr;
    CNumberEdit* pitch = nullptr;
    QComboBox* units = nullptr;
    QLabel* note = nullptr;
    QLabel* info = nullptr;

private:
    QGroupBox* NewUnknownGroup();
    QLayout* NewInputs();
    QGroupBox* NewSolutionGroup();
    QGroupBox* NewMotionGroup();
    QGroupBox* NewUnitsGroup();
};

} // namespace zenthra
