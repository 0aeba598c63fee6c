#pragma once

#include "setup_tool/design/forms/controls.h"

namespace zenthra {

/// The controls of the stiffness view and their arrangement. The view owns them.
class CStiffnessForm {
public:
    explicit CStiffnessForm(QWidget& view);

    QComboBox* motorId = NewMotorIdList();
    /// Not shown.
    QComboBox* motorType = Named<QComboBox>("motorType");
    QSlider* slider = NewSlider("stiffnessSlider", kStiffnessScale);
    QLineEdit* stiffness = NewField("stiffness", 4);
    QPushButton* send = nullptr;
    QButtonGroup* tests = nullptr;
    QPushButton* startTest = nullptr;
    CDig* chart = nullptr;

private:
    QLayout* ArrangeStiffness() const;
    QWidget* ArrangeTests() const;
};

} // namespace zenthra
