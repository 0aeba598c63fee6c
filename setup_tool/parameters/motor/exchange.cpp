#include "setup_tool/parameters/motor/exchange.h"

#include "platform/message_queue.h"
#include "platform/prompt.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/link/comm_link.h"

namespace zenthra {

using namespace std::chrono_literals;

CText Exchange(CCommLink& link, const CText& command, const CText& wait)
{
    CText reply = link.Ask(command, wait);
    reply.Replace("\n", "");
    reply.Replace("\r", "\r\n");
    return reply;
}

namespace {

/// Waits for more of a reply as the link's own exchanges do, so that no other handler exchanges meanwhile
/// and takes it away.
bool AwaitMore(CCommLink& link, CText& more)
{
    constexpr auto kSilence = 500ms;
    constexpr auto kLook = 5ms;
    const Clock::time_point end = Clock::now() + kSilence;
    while (link.ReadReply(more) == 0) {
        if (Clock::now() >= end)
            return false;
        link.Pause(kLook);
    }
    return true;
}

} // namespace

CText ExchangeListing(CCommLink& link, const CText& command, const CText& wait,
                      const std::function<bool(const CText&)>& isWhole)
{
    // The server drops what arrives while it holds this much.
    constexpr int kMostUnread = 10'000;
    // A motor that streams never falls silent.
    constexpr int kLongestListing = 200'000;

    CText listing = Exchange(link, command, wait);
    CText more;
    while (!isWhole(listing) && AwaitMore(link, more)) {
        listing += more;
        if (more.GetLength() >= kMostUnread || listing.GetLength() > kLongestListing)
            return {};
    }
    return listing;
}

bool SendLines(CCommLink& link, const std::vector<CText>& lines)
{
    if (link.m_bSendToMotor && !link.IsOpen()) {
        ShowMessage(LoadString(IDS_NOT_WRITTEN_PORT_CLOSED), {}, Icon::Warning);
        return false;
    }
    for (const CText& line : lines)
        link.SendLine(line);
    return true;
}

} // namespace zenthra
