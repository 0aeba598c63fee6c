#include "setup_tool/factory/web/http.h"

#include "platform/entry_point.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt/convert.h"
#include "setup_tool/factory/web/exchange/exchange.h"
#include "setup_tool/resources/strings/factory.h"

#include <chrono>

namespace zenthra {
namespace {

/// However the server paces its bytes, a request with its redirections takes no longer than this.
constexpr std::chrono::milliseconds kLongestRequest{45000};
constexpr int kLongestErrorText = 254;
constexpr int kMostRedirections = 5;

HttpReply Failure(const std::string& reason)
{
    const QString text = ToQString(FormatString(IDS_WEB_FAILED, reason));
    return {.text = text.left(kLongestErrorText).toStdString()};
}

HttpReply OutcomeOf(const WebExchange& exchange, const std::stop_token& stop)
{
    const CHttpResponseReader& response = exchange.response;
    if (response.IsComplete())
        return {.text = DecodeText(response.Body()), .status = response.Status()};
    if (exchange.timedOut || stop.stop_requested())
        return {.text = LoadString(IDS_WEB_TIME_OUT)};
    if (response.IsGarbage())
        return {.text = LoadString(IDS_WEB_GARBAGE)};
    if (exchange.hungUp && !response.HasStarted())
        return {.text = LoadString(IDS_WEB_HUNG_UP)};
    return Failure(exchange.socketError);
}

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

} // namespace

HttpReply FetchUrl(std::string_view url, const std::stop_token& stop)
{
    return FetchUrlThrough(LibraryFolder() / kWebLibrary, url, stop);
}

HttpReply FetchUrlThrough(const std::filesystem::path& library, std::string_view url,
                          const std::stop_token& stop)
{
    QUrl address(ToQString(url));
    const auto deadline = std::chrono::steady_clock::now() + kLongestRequest;
    WebGet* get = nullptr;
    for (int redirection = 0;; ++redirection) {
        if (!IsWebAddress(address))
            return {.text = LoadString(IDS_WEB_BAD_ADDRESS)};
        if (const Result found = FindEntryPoint(library, kWebGetEntryPoint, get); found.Failed())
            return Failure(found.description);
        WebExchange exchange;
        get(address, deadline, stop, exchange);
        const int status = exchange.response.Status();
        const bool redirected = exchange.response.IsComplete() && status >= 300 && status < 400 &&
                                !exchange.response.Location().empty() && redirection < kMostRedirections;
        const QUrl next = address.resolved(QUrl(ToQString(exchange.response.Location())));
        // Never from https to plain http.
        if (!redirected || (address.scheme() == "https" && next.scheme() != "https"))
            return OutcomeOf(exchange, stop);
        address = next;
    }
}

} // namespace zenthra
