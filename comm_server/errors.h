#pragma once

#include "common/text/text.h"
#include "interfaces/comm_port.h"

namespace zenthra {

/// The caption of the server's own message boxes.
inline constexpr char kErrorCaption[] = "ErrorInfo";

inline Result Failure(ZtError code, const CText& description)
{
    return {code, description.Str(), "Linkora.CommPort.1"};
}

inline Result IndexFailure(std::int32_t lowest = 0, std::int32_t highest = kResultSlots - 1)
{
    return Failure(ztGoesBeyondBoundary, FormatText("Index withing %d and %d", lowest, highest));
}

} // namespace zenthra
