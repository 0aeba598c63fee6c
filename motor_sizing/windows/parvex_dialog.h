#pragma once

#include "motor_sizing/model/actuator_list.h"
#include "motor_sizing/windows/parvex_form.h"

#include <QDialog>

namespace zenthra {

/// Parvex's main window. It reads the presets when it is made and writes them when it closes.
class CParvexDlg final : public QDialog {
public:
    CParvexDlg();
    ~CParvexDlg() override;

    /// Esc, the close box and Exit.
    void reject() override;

private:
    void ConnectCommands();

    void ReadName();
    void ReadInputs();
    /// Relabelled leaves the input fields as they stand and shows only the results again.
    enum class PagesShown { All, Relabelled };
    void ShowPages(PagesShown which = PagesShown::All);

    void OnDriveChange(DriveType drive);
    void OnUnitsChange(UnitSystem units);
    void OnCalculate();
    void OnPrint();

    void LoadActuators();
    void OnActuatorChange(int position);
    void OnAddUpdate();
    void OnDelete();
    std::optional<int> FindNamedActuator() const;

    Worksheet m_sheet;
    /// Position by position the entries of the form's list.
    CActuatorList m_actuators;
    CParvexForm m_form;
};

} // namespace zenthra
