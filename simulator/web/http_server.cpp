/*
 * Accepts connections on loopback, parses the head of one request from each, and sends back the
 * bytes that the handler gives. Accept, Read and Answer form a chain of asio callbacks on the
 * listener's single thread. That thread also runs the handler, so a handler that blocks holds up
 * every client. A connection lasts as long as a pending operation holds its shared Client.
 */
#include "simulator/web/http_server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <thread>

namespace zenthra::sim {
namespace {

// A head that reaches this size without its blank line ends the read with an error, and the client
// is dropped unanswered.
constexpr std::size_t kLongestRequest = 1 << 20;

std::string DecodeQueryText(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned byte = 0;
        // A percent sign counts only with two hex digits behind it: "%2B" gives "+", while "50%"
        // and "%zz" stay as they are. Decoded bytes are not looked at again, so "%2541" becomes
        // "%41".
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(&text[at + 1], &text[at + 1] + 2, byte, 16).ptr == &text[at + 1] + 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

WebRequest ParseRequest(const std::string& head)
{
    WebRequest request;
    std::istringstream lines(head);
    std::getline(lines, request.line);
    // Stops at the blank line, which getline leaves as a lone CR, so bytes that came after the
    // head are ignored.
    for (std::string header; std::getline(lines, header) && header != "\r";) {
        const std::size_t colon = header.find(':');
        std::string name = header.substr(0, colon);
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const std::size_t value = header.find_first_not_of(' ', colon + 1);
        request.headers[name] =
            colon == std::string::npos || value == std::string::npos ? "" : header.substr(value);
        if (request.headers[name].ends_with('\r'))
            request.headers[name].pop_back();
    }
    if (request.line.ends_with('\r'))
        request.line.pop_back();
    std::string method;
    std::istringstream(request.line) >> method >> request.target;

    std::istringstream target(request.target);
    std::string path;
    std::getline(target, path, '?');
    // For "/db/serials.lasso?Serial=1" this gives "serials.lasso". Without a slash, rfind gives
    // npos, and adding 1 wraps to 0, which keeps the whole path.
    request.page = path.substr(path.rfind('/') + 1);
    for (std::string item; std::getline(target, item, '&');) {
        const std::size_t equals = item.find('=');
        request.values[item.substr(0, equals)] =
            equals == std::string::npos ? std::string() : DecodeQueryText(item.substr(equals + 1));
    }
    return request;
}

} // namespace

class CHttpServer::CListener {
public:
    CListener(std::uint16_t port, Handler handler)
        : m_handler(std::move(handler)), m_acceptor(m_context, {asio::ip::address_v4::loopback(), port}),
          m_port(m_acceptor.local_endpoint().port())
    {
        // Must come before the thread starts, as run() returns at once when no operation is
        // pending.
        Accept();
        m_thread = std::jthread([this] { m_context.run(); });
    }

    // Makes run() return. The thread, declared last, is then destroyed first and so joined before
    // the acceptor and the context go.
    ~CListener() { m_context.stop(); }

    std::uint16_t Port() const { return m_port; }

private:
    /// Lives as long as an operation waits on it.
    struct Client {
        asio::ip::tcp::socket socket;
        std::string buffer;
    };

    void Accept()
    {
        m_acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (!error)
                Read(std::make_shared<Client>(Client{.socket = std::move(socket)}));
            Accept();
        });
    }

    void Read(const std::shared_ptr<Client>& client)
    {
        asio::async_read_until(client->socket, asio::dynamic_buffer(client->buffer, kLongestRequest),
                               "\r\n\r\n", [this, client](const asio::error_code& error, std::size_t) {
                                   if (!error)
                                       Answer(client);
                               });
    }

    void Answer(const std::shared_ptr<Client>& client)
    {
        // Does nothing but hold the client: once asio discards the finished handler, the last
        // reference goes and the socket closes. An empty reply therefore hangs up without a byte.
        const auto thenClose = [client](const asio::error_code&, std::size_t) {};
        if (std::optional<std::string> bytes = m_handler(ParseRequest(client->buffer))) {
            // The write still reads these bytes after Answer has returned, so they must live in
            // the client.
            client->buffer = std::move(*bytes);
            asio::async_write(client->socket, asio::buffer(client->buffer), thenClose);
        } else {
            // Ends when the client gives up.
            asio::async_read(client->socket, asio::buffer(client->buffer), thenClose);
        }
    }

    Handler m_handler;
    asio::io_context m_context;
    asio::ip::tcp::acceptor m_acceptor;
    std::uint16_t m_port;
    std::jthread m_thread;
};

CHttpServer::CHttpServer(std::uint16_t port, Handler handler)
    : m_listener(std::make_unique<CListener>(port, std::move(handler)))
{
}

CHttpServer::~CHttpServer() = default;

std::uint16_t CHttpServer::Port() const
{
    return m_listener->Port();
}

// Content-Length counts the bytes of the whole body, so a client can tell when a reply was cut
// afterwards.
std::string HttpResponse(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
           "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace zenthra::sim
