#pragma once

#include "common/text/text.h"

#include <stop_token>

namespace zenthra {

struct HttpReply {
    /// The body, or what went wrong. An error text never repeats the URL, which may hold passwords.
    CText text;
    /// 0 when no whole reply arrived.
    int status = 0;

    bool Arrived() const { return status != 0; }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// One GET of an http or https URL in a session of its own, given up after ten seconds without data or as
/// soon as `stop` is requested. Any thread may call it; the thread's events are handled while it waits.
HttpReply FetchUrl(std::string_view url, const std::stop_token& stop = {});

/// The same for a request that must not be carried out twice: where the server hangs up without an answer,
/// FetchUrl() quietly asks again, and this fails.
HttpReply FetchUrlOnce(std::string_view url, const std::stop_token& stop = {});

} // namespace zenthra
