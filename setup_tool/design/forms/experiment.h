#pragma once

// For the windows that follow an experiment on the motor.

#include "common/text/text.h"

#include <functional>

class QObject;

namespace zenthra {

/// Queues a line for one motor at the communication server, and does not wait for it.
void QueueLine(int motor, const CText& line);

/// Stops the motor as every Stop does, and the script too in case it has not yet started the motor.
void StopExperiment(int motor);

/// Runs one of the design views' scripts on a motor: every line for the motor names it, whichever motor
/// another window names meanwhile.
void RunScriptOn(int motor, const CText& script);

/// Runs a handler once the present event is over. Motor events do not nest, so a message box inside one would
/// hold back the report of a current above the limit.
void AfterThisEvent(QObject* owner, const std::function<void()>& handler);

void ReportNegativeFrequency(QObject* owner);

} // namespace zenthra
