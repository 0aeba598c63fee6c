#include "setup_tool/factory/web/web_client.h"

#include "setup_tool/factory/web/http.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/main_frame.h"

namespace zenthra {

CText CWebClient::HttpGet(std::string_view url, const std::stop_token& stop)
{
    m_bFailed = false;
    m_nStatus = 0;
    const HttpReply reply = FetchUrl(url, stop);
    if (!reply.Arrived() && !stop.stop_requested())
        m_guiThread.Send([] { TheFrame().m_hEventTarget.Send(&IEventTarget::OnWebError); }, stop);
    // Set last: the notice pumps, and a handler may use this client meanwhile.
    m_bFailed = !reply.Arrived();
    m_nStatus = reply.status;
    return reply.text;
}

bool CWebClient::HasErrorStatus() const
{
    return m_nStatus != 0 && !IsSuccessStatus(m_nStatus);
}

} // namespace zenthra
