#pragma once

// For the windows that follow an experiment on the motor.

#include "common/text/text.h"

#include <functional>

class QObject;

namespace zenthra {

/// Queues a line at the communication server, and does not wait for it.
void QueueLine(const CText& line);

/// Stops the motor as every Stop does, and the script too in case it has not yet started the motor.
void StopExperiment();

/// Runs a handler once the present event is over. Motor events do not nest, so a message box inside one would
/// hold back the report of a current above the limit.
void AfterThisEvent(QObject* owner, const std::function<void()>& handler);

void ReportNegativeFrequency(QObject* owner);

} // namespace zenthra
