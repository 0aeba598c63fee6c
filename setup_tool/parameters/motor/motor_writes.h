#pragma once

// The lines that write to a motor.

#include "setup_tool/parameters/motor/motor_data.h"

namespace zenthra {

/// What carries the user's changes to the motor and has it store them. The password may be empty.
std::vector<CText> PendingWrites(const CMotorData& data, const CText& password, int motorsOnLink);

/// What gives another motor all that was read from the source, but for the protected parameters.
std::vector<CText> CopyWrites(const CMotorData& source, int destination);

/// Whether the destination, read back whole, holds every value of the source's tables, by the source's
/// layout, and each of its programs and variables.
bool HoldsCopy(const CMotorData& destination, const CMotorData& source);

} // namespace zenthra
