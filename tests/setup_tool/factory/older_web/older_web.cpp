// Stands for the network library of an older release, which a running program could find after an upgrade:
// it answers every request with a page of its own.

#include "setup_tool/factory/web/exchange/exchange.h"

extern "C" [[gnu::visibility("default")]] void ZenthraWebGet(const QUrl&,
                                                             std::chrono::steady_clock::time_point,
                                                             const std::stop_token&,
                                                             zenthra::WebExchange& exchange)
{
    exchange.response.Take("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nolder");
}
