#pragma once

#include "common/text/text.h"

namespace zenthra {

/// What the shell asks of the remote help session. GUI thread; a call returns at once, and the session
/// reports it when the request fails.
class IRemoteRelay {
public:
    virtual ~IRemoteRelay() = default;

    /// Tells the other party of a line that the link was given while it mirrors.
    virtual void AddSent(const CText& line) = 0;

    /// Passes on what the motor has said, with "/" for CR and "*" for LF. False when it is not taken.
    virtual bool RelayReceived(const CText& rawText) = 0;
};

} // namespace zenthra
