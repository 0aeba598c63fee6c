#include "tests/suite/random_use/window_motor.h"

#include "setup_tool/shell/application.h"
#include "setup_tool/shell/main_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

namespace zenthra {
namespace {

constexpr int kMostMotors = 16;
/// The copy dialog writes only to its destination.
const QStringList kMotorLists{"motor", "motorId", "destination"};

/// The motor that a motor list shows, if it has one.
std::optional<std::optional<int>> ListedMotor(const QWidget& window)
{
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->window() != &window || !list->isVisible() || !kMotorLists.contains(list->objectName()))
            continue;
        bool isNumber = false;
        const int motor = list->currentText().toInt(&isNumber);
        return isNumber && motor >= 1 && motor <= kMostMotors ? std::optional(motor) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> MotorOfWindow(const QWidget& window)
{
    // The toolbox names the motor of each of its lines, unless it has none chosen, and serves whatever is in
    // front meanwhile.
    if (window.objectName() == "toolbox") {
        const QWidget* front = QApplication::activeModalWidget();
        return MotorOfWindow(front ? *front : TheFrame());
    }
    // A message speaks for the window that asks it, whose lines may still be on their way.
    if (qobject_cast<const QMessageBox*>(&window)) {
        const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        return MotorOfWindow(owner && owner != &window ? *owner : TheFrame());
    }
    if (const std::optional<std::optional<int>> listed = ListedMotor(window))
        return *listed;
    if (&window == &TheFrame()) {
        // The factory reset is for the one motor on the link, which answers as motor 1.
        if (TheFrame().m_nViewKind == ViewKind::ResetMotor)
            return 1;
        // The H-infinity design tunes motor 1, whichever motor the toolbox or the jog chose since.
        if (TheFrame().m_nViewKind == ViewKind::HinfDesign)
            return 1;
        // The browser writes to any of the motors that it has read, and each line says which.
        if (TheFrame().m_nViewKind == ViewKind::MotorBrowser)
            return std::nullopt;
    }
    const int current = TheApp().m_nCurrentMotor;
    return current >= 1 && current <= kMostMotors ? std::optional(current) : std::nullopt;
}

} // namespace zenthra
