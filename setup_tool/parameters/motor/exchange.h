#pragma once

// The link as the tools of this folder use it. GUI thread; whatever waits pumps.

#include "common/text/text.h"

#include <functional>
#include <vector>

namespace zenthra {

class CCommLink;

/// The reply, with CR LF for line ends.
CText Exchange(CCommLink& link, const CText& command, const CText& wait);

/// For a reply that may outlast its exchange. It is collected until it is whole or the motor falls silent,
/// and is empty when some of it may have been lost.
///
/// Await the beginning of a long listing, never its "END": the server would keep only so much of it, and ask
/// again in the middle of it when it takes too long.
CText ExchangeListing(CCommLink& link, const CText& command, const CText& wait,
                      const std::function<bool(const CText&)>& isWhole);

/// Queues the lines. When the link is closed it tells the user instead, and returns false.
[[nodiscard]] bool SendLines(CCommLink& link, const std::vector<CText>& lines);

} // namespace zenthra
