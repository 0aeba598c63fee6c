#pragma once

// The link as the tools of this folder use it. GUI thread; whatever waits pumps.

#include "common/text/text.h"

#include <functional>
#include <vector>

namespace zenthra {

class CCommLink;

/// The reply, with CR LF for line ends.
CText Exchange(CCommLink& link, const CText& command, const CText& wait);

/// For a listing, which may outlast the time-out of its exchange, or hold the awaited text before its end.
/// It is collected until it is whole or the motor falls silent.
CText ExchangeListing(CCommLink& link, const CText& command, const CText& wait,
                      const std::function<bool(const CText&)>& isWhole);

/// Queues the lines. When the link is closed it tells the user instead, and returns false.
[[nodiscard]] bool SendLines(CCommLink& link, const std::vector<CText>& lines);

/// An exchange overtakes queued lines: it would read what they are about to change, or fall into a bank.
void WaitUntilSent(CCommLink& link);

} // namespace zenthra
