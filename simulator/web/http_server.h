#pragma once

#include "simulator/web/web_request.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zenthra::sim {

/// Takes one GET per connection on loopback, and answers it on a thread of its own.
class CHttpServer {
public:
    /// Gives the bytes to send before the connection is closed, or nothing to keep the client waiting.
    using Handler = std::function<std::optional<std::string>(const WebRequest&)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    CHttpServer(std::uint16_t port, Handler handler);
    ~CHttpServer();

    std::uint16_t Port() const;

private:
    class CListener;
    std::unique_ptr<CListener> m_listener;
};

/// A whole reply: status line, headers and body.
std::string HttpResponse(int status, const std::string& body);

} // namespace zenthra::sim
