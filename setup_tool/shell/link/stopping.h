#pragma once

// Ending what goes on by itself: a script, a motion, the motors' streams. GUI thread.

#include "common/text/text.h"

#include <vector>

namespace zenthra {

class CCommLink;

/// Ends the script that CCommLink::RunScript() started. Its present move goes on.
void StopScript(CCommLink& link);

/// Queues a line that stops a motor, and sees to it that the motor stops soon and stays at rest. It goes
/// straight to the server, so that not even a remote session keeps it from this side's motor.
void SendStop(CCommLink& link, const CText& line, std::string_view wait, int slot, int id);

/// The lines that switch streaming off on motors 15 to 1.
std::vector<CText> StreamingOffLines();
/// Drops what is received until the echo of the last of them has come, or for 2 s.
void AwaitStreamingOffEcho(CCommLink& link);

} // namespace zenthra
