#pragma once

// What the web client asks of its network part, which is a library of its own: it is loaded by the first
// request, so that Ombrix starts without the network libraries.

#include "setup_tool/factory/web/http_message.h"

#include <QUrl>

#include <chrono>
#include <stop_token>
#include <string>

namespace zenthra {

/// What one request brought, without following a redirection.
struct WebExchange {
    CHttpResponseReader response;
    bool timedOut = false;
    bool hungUp = false;
    /// The socket's own words for what went wrong.
    std::string socketError;
};

/// The library's one entry point: a GET of `url` through the system's proxy, read until the reply is whole,
/// the server hangs up, `deadline` passes, ten seconds pass without data, or `stop` is requested. The calling
/// thread's events are handled while it waits.
using WebGet = void(const QUrl& url, std::chrono::steady_clock::time_point deadline,
                    const std::stop_token& stop, WebExchange& exchange);

#define ZENTHRA_WEB_TEXT_OF(name) #name
#define ZENTHRA_WEB_TEXT(name) ZENTHRA_WEB_TEXT_OF(name)
/// Named for the release, ZENTHRA_WEB_GET being ZenthraWebGet_ and its version: a program that runs on while
/// its package is upgraded would otherwise hand what it knows of an exchange to a library that knows it
/// otherwise.
inline constexpr char kWebGetEntryPoint[] = ZENTHRA_WEB_TEXT(ZENTHRA_WEB_GET);
/// Beside the shared libraries, in a folder of the suite's own, since nothing links to it.
inline constexpr char kWebLibrary[] = "zenthra/libombrix_web.so";

} // namespace zenthra
