#pragma once

#include <QWidget>

#include <optional>

namespace zenthra {

/// The motor that a window is for, as its user sees it: the one that its motor list shows, or else the
/// program's current motor. None while its list shows no motor, and for the browser, which serves them all.
std::optional<int> MotorOfWindow(const QWidget& window);

} // namespace zenthra
