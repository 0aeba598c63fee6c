#include "setup_tool/factory/web/http.h"

#include "platform/files.h"
#include "platform/qt/convert.h"
#include "setup_tool/resources/strings/factory.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace zenthra {
namespace {

constexpr int kReceiveTimeoutMs = 10000;
constexpr int kLongestErrorText = 254;

/// Qt has no switch against repeating a request, but gives up when it cannot rewind the body.
class CUnrepeatableEmptyBody final : public QIODevice {
public:
    CUnrepeatableEmptyBody() { open(ReadOnly); }
    bool reset() override { return false; }

private:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

QNetworkRequest RequestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(kReceiveTimeoutMs);
    return request;
}

/// Qt also reports an HTTP error status as an error, although the server's page arrives whole.
bool ArrivedWhole(const QNetworkReply& reply)
{
    return reply.error() == QNetworkReply::NoError || (reply.error() > QNetworkReply::UnknownProxyError &&
                                                       reply.error() != QNetworkReply::ProtocolFailure);
}

HttpReply OutcomeOf(QNetworkReply& reply)
{
    if (!reply.isFinished() || reply.error() == QNetworkReply::OperationCanceledError)
        return {.text = LoadString(IDS_WEB_TIME_OUT)};

    if (reply.error() == QNetworkReply::ContentReSendError)
        return {.text = LoadString(IDS_WEB_HUNG_UP)};

    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && ArrivedWhole(reply))
        return {.text = DecodeText(reply.readAll().toStdString()), .status = status};

    const QString reason = reply.errorString().replace(reply.url().toString(), reply.url().host());
    const QString text = ToQString(FormatString(IDS_WEB_FAILED, reason.toStdString()));
    return {.text = text.left(kLongestErrorText).toStdString()};
}

HttpReply Get(std::string_view url, QIODevice* body, const std::stop_token& stop)
{
    const QUrl address(ToQString(url));
    if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https"))
        return {.text = LoadString(IDS_WEB_BAD_ADDRESS)};

    QEventLoop loop;
    QNetworkAccessManager session;
    QNetworkReply* reply =
        body ? session.sendCustomRequest(RequestFor(address), "GET", body) : session.get(RequestFor(address));
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    const std::stop_callback onStop(
        stop, [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    loop.exec();
    return OutcomeOf(*reply);
}

} // namespace

HttpReply FetchUrl(std::string_view url, const std::stop_token& stop)
{
    return Get(url, nullptr, stop);
}

HttpReply FetchUrlOnce(std::string_view url, const std::stop_token& stop)
{
    CUnrepeatableEmptyBody body;
    return Get(url, &body, stop);
}

} // namespace zenthra
