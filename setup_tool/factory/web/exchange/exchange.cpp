#include "setup_tool/factory/web/exchange/exchange.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTimer>

namespace zenthra {
namespace {

constexpr int kReceiveTimeoutMs = 10000;
/// What the socket holds for us at most, so that a server that floods cannot fill the memory between reads.
constexpr qint64 kReadBufferBytes = 64 * 1024;

/// How a request reaches its server. Qt's own HTTP client would send a request again on its own when the
/// server hangs up, so the exchange is ours; the proxy is still the one that Qt would take.
struct Route {
    QString host;
    quint16 port = 0;
    /// For a tunnel, or none.
    QNetworkProxy socketProxy{QNetworkProxy::NoProxy};
    /// A proxy that takes the whole URL and passes the request on, as caching proxies do.
    bool forwarding = false;
    std::string proxyCredentials;
};

Route RouteTo(const QUrl& url)
{
    const bool secure = url.scheme() == "https";
    Route route{.host = url.host(), .port = static_cast<quint16>(url.port(secure ? 443 : 80))};
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    const QNetworkProxy proxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    const bool httpProxy =
        proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;
    if (httpProxy && !secure) {
        route.host = proxy.hostName();
        route.port = proxy.port();
        route.forwarding = true;
        if (!proxy.user().isEmpty())
            route.proxyCredentials = (proxy.user() + ':' + proxy.password()).toStdString();
    } else if (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy) {
        route.socketProxy = proxy;
    }
    return route;
}

/// One request, without following a redirection.
WebExchange Get(const QUrl& url, std::chrono::steady_clock::time_point deadline, const std::stop_token& stop)
{
    WebExchange exchange;
    const Route route = RouteTo(url);
    const std::string head = GetRequestHead(url, QCoreApplication::applicationName().toStdString(),
                                            route.forwarding, route.proxyCredentials);
    QEventLoop loop;
    bool done = false;
    const auto finish = [&] {
        done = true;
        loop.quit();
    };

    QTimer silence;
    silence.setSingleShot(true);
    silence.setInterval(kReceiveTimeoutMs);
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QSslSocket socket;
    socket.setProxy(route.socketProxy);
    socket.setReadBufferSize(kReadBufferBytes);
    const auto send = [&] {
        silence.start();
        socket.write(head.data(), std::ssize(head));
    };
    const auto read = [&] {
        silence.start();
        const QByteArray bytes = socket.readAll();
        if (!exchange.response.Take(bytes.toStdString()) || exchange.response.IsComplete())
            finish();
    };
    const auto end = [&] {
        read();
        exchange.response.TakeEnd();
        exchange.hungUp = true;
        finish();
    };
    QObject::connect(&socket, &QSslSocket::connected, &loop, [&] {
        if (socket.mode() == QSslSocket::UnencryptedMode)
            send();
    });
    QObject::connect(&socket, &QSslSocket::encrypted, &loop, send);
    QObject::connect(&socket, &QSslSocket::bytesWritten, &loop, [&] { silence.start(); });
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, read);
    QObject::connect(&socket, &QSslSocket::disconnected, &loop, end);
    QObject::connect(&socket, &QSslSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        exchange.socketError = socket.errorString().toStdString();
        if (error == QAbstractSocket::RemoteHostClosedError)
            return end();
        finish();
    });
    for (QTimer* timer : {&silence, &limit}) {
        QObject::connect(timer, &QTimer::timeout, &loop, [&] {
            exchange.timedOut = true;
            finish();
        });
    }
    const std::stop_callback onStop(
        stop, [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });

    silence.start();
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    limit.start(std::max(left, std::chrono::milliseconds(0)));
    if (url.scheme() == "https")
        socket.connectToHostEncrypted(route.host, route.port, url.host());
    else
        socket.connectToHost(route.host, route.port);
    if (!done && !stop.stop_requested())
        loop.exec();
    // Its teardown would report the end of the connection once more.
    socket.disconnect();
    socket.abort();
    return exchange;
}

} // namespace
} // namespace zenthra

extern "C" [[gnu::visibility("default")]] zenthra::WebGet ZENTHRA_WEB_GET;

void ZENTHRA_WEB_GET(const QUrl& url, std::chrono::steady_clock::time_point deadline,
                     const std::stop_token& stop, zenthra::WebExchange& exchange)
{
    exchange = zenthra::Get(url, deadline, stop);
}
