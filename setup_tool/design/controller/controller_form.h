#pragma once

#include "setup_tool/design/forms/controls.h"
#include "setup_tool/resources/string_table.h"

namespace zenthra {

/// A slider with its name and its value.
struct SliderRow {
    SliderRow(const char* name, const QString& caption, const SliderScale& scale);

    QLabel* label;
    QSlider* slider;
    QLineEdit* value;
};

/// The controls of the controller design and simulation view and their arrangement. The view owns them.
class CControllerForm {
public:
    explicit CControllerForm(QWidget& view);

    /// One of these follows, once the motor is known.
    void UseHinfControls() const;
    void UsePpiControls() const;

    QComboBox* motorId = NewMotorIdList();
    QComboBox* motorType = NewMotorTypeList();
    SweepFields sweep;
    QLineEdit* estimate = NewReadOnlyField("estimate", 10);
    QPushButton* startIdentification =
        Named<QPushButton>("startIdentification", Caption("design", "Start Iden."));

    QLineEdit* loadInertia = NewField("loadInertia", 7);
    QLineEdit* viscosity = NewField("viscosity", 7);
    SliderRow robustness{"robustness", Caption("design", "Robustness"), kRobustnessScale};
    SliderRow response{"response", Caption("design", "Response"), kResponseScale};
    SliderRow velocityI{"velocityI", Caption("design", "Velocity I Gain"), kSpeedIScale};
    SliderRow simulatedInertia{"simulatedInertia", Caption("design", "The Simulated Inertia(g.cm^2)"),
                               kSimulatedLoadScale};
    /// Says why the design cannot be sent, since the instruction is out of sight.
    QLabel* refusal = nullptr;
    QPushButton* designControl = Named<QPushButton>("designControl", Caption("design", "Design Control"));
    QPushButton* simulation = Named<QPushButton>("simulation", Caption("design", "Simulation"));
    QPushButton* send = Named<QPushButton>("send", Caption("design", "Send to Motor"));

    QButtonGroup* tests = nullptr;
    QPushButton* startTest = Named<QPushButton>("startTest", Caption("design", "Start"));
    CDig* chart = nullptr;

    // The form has these, but does not show them.
    QPushButton* stopIdentification =
        Named<QPushButton>("stopIdentification", Caption("design", "Stop Iden."));
    QPushButton* acceptEstimate = Named<QPushButton>("acceptEstimate", Caption("design", "Accept"));
    QPushButton* stopTest = Named<QPushButton>("stopTest", Caption("design", "Stop"));
    QPlainTextEdit* instruction = NewEditor("instruction", 3, 20);

private:
    QWidget* ArrangeIdentification() const;
    QWidget* ArrangeDesign() const;
    QWidget* ArrangeTests() const;
    void DescribeControls() const;
};

} // namespace zenthra
