#pragma once

#include "common/text/text.h"
#include "platform/message_queue.h"

#include <stop_token>

namespace zenthra {

/// Fetches pages for those who want the frame's event target to hear of a failure. Make it on the GUI thread;
/// any one thread may then use it.
class CWebClient {
public:
    /// The page, whatever its HTTP status; or, when m_bFailed is set afterwards, what went wrong. The URL
    /// goes out as it is. A request that `stop` ends fails at once, and nobody is told.
    CText HttpGet(std::string_view url, const std::stop_token& stop = {});

    bool m_bFailed = false;
    /// Of the last reply; 0 when none came. An error page is a reply, but it is none of the pages asked for.
    int m_nStatus = 0;

    bool HasErrorStatus() const;

private:
    CMessageWindow m_guiThread;
};

} // namespace zenthra
