#pragma once

#include "setup_tool/design/forms/controls.h"
#include "setup_tool/shell/controls/k_button.h"

#include <QMenu>

namespace zenthra {

/// The controls of the H-infinity design view and their arrangement. The view owns them.
class CHinfForm {
public:
    explicit CHinfForm(QWidget& view);

    QComboBox* designMode = Named<QComboBox>("designMode");
    QLineEdit* loadInertia = NewReadOnlyField("loadInertia", 10);
    QLabel* loadInertiaUnit = Named<QLabel>("loadInertiaUnit");
    QPushButton* determineLoad = nullptr;

    QComboBox* motorType = NewMotorTypeList();
    QLineEdit* torqueCoefficient = NewField("torqueCoefficient", 8);
    /// The motor table's, which is what the design reads.
    QLineEdit* motorInertia = NewReadOnlyField("motorInertia", 10);
    QLabel* motorInertiaUnit = Named<QLabel>("motorInertiaUnit");

    CkButton* designGains = nullptr;
    CkButton* send = nullptr;
    CkButton* startTest = nullptr;
    QPlainTextEdit* results = NewEditor("results", 5, 20);

    /// The simulation slider's, which is what the simulation reads.
    QLineEdit* simulatedLoad = NewReadOnlyField("simulatedLoad", 8);
    QSlider* simulationSlider = NewSlider("simulationSlider", kSimulatedLoadScale);
    QComboBox* graphType = Named<QComboBox>("graphType");

    QPlainTextEdit* plant = NewEditor("plantEditor", 3, 17);
    QPlainTextEdit* w1 = NewEditor("w1Editor", 3, 12);
    QPlainTextEdit* w2 = NewEditor("w2Editor", 3, 15);
    QLineEdit* gamma = NewField("gamma", 5);
    QLineEdit* d1 = NewField("d1", 5);
    QLineEdit* d2 = NewField("d2", 5);
    QSlider* gammaSlider = NewSlider("gammaSlider", kGammaScale);
    QSlider* d1Slider = NewSlider("d1Slider", kResponseScale);
    QSlider* d2Slider = NewSlider("d2Slider", kRobustnessScale);

    CDig* chart = nullptr;
    QButtonGroup* tests = nullptr;
    QPlainTextEdit* testConditions = NewEditor("testConditions", 4, 12);

    // The context menus of the results and of the load inertia.
    QAction* showHParameters = nullptr;
    QAction* showGraphData = nullptr;
    QAction* holdMaxLoad = nullptr;
    QAction* metric = nullptr;
    QAction* imperial = nullptr;

private:
    QLayout* ArrangeMotorAndLoad();
    QLayout* ArrangeButtons();
    QWidget* ArrangeSimulation();
    QWidget* ArrangeParameters() const;
    QWidget* ArrangeTests() const;
    void AddDisplayMenu();
    void AddUnitsMenu();
};

} // namespace zenthra
