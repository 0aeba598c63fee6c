#pragma once

#include "common/text/text.h"

#include <filesystem>
#include <stop_token>

namespace zenthra {

constexpr bool IsSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}

struct HttpReply {
    /// The body, or what went wrong. An error text never repeats the URL, which may hold passwords.
    CText text;
    /// 0 when no whole reply arrived.
    int status = 0;

    bool Arrived() const { return status != 0; }
    bool IsSuccess() const { return IsSuccessStatus(status); }
};

/// One plain GET of an http or https URL, on a connection of its own and through the system's proxy, that no
/// cache may answer. It is sent once: where the server hangs up without an answer, it fails, since many pages
/// change the database. It is given up after ten seconds without data, after 45 seconds in all, or as soon as
/// `stop` is requested. Any thread may call it; the thread's events are handled while it waits.
HttpReply FetchUrl(std::string_view url, const std::stop_token& stop = {});

/// As FetchUrl(), through the network library at `library` rather than the one beside the suite's libraries.
/// A library that cannot be loaded fails the request with the loader's reason.
HttpReply FetchUrlThrough(const std::filesystem::path& library, std::string_view url,
                          const std::stop_token& stop = {});

} // namespace zenthra
