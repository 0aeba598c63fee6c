#pragma once

#include "setup_tool/shell/calculators/motion_calc_form.h"

#include <QDialog>

namespace zenthra {

/// Solves a trapezoidal move for its distance, speed, acceleration or time. OK and Cancel only hide it, with
/// whatever its boxes hold.
class CMotionCalcDlg final : public QDialog {
public:
    /// Asks motor 1 for its resolution, and so pumps.
    CMotionCalcDlg();

private:
    void ConnectControls();
    void SelectByCode(int code);

    void OnUnknownChosen(int id);
    void OnMotionChosen(int id);
    void OnResolutionChanged();
    void OnCalculate();

    /// False after a complaint, which does not keep a value out of range from being used.
    bool ReadNumbers();
    void ShowNumbers();
    void ShowTexts();

    CMotionCalculator m_calculator;
    CMotionCalcForm m_form{*this};
};

} // namespace zenthra
