#include "setup_tool/factory/web/http_message.h"

#include <algorithm>
#include <charconv>

namespace zenthra {
namespace {

constexpr std::string_view kVersionPrefix = "HTTP/";
/// The head, or a line of the chunked framing, that is longer than any server sends. The trailer of a chunked
/// body gets as much.
constexpr std::size_t kLongestHead = 64 * 1024;
/// "100 Continue" and the like, before the answer itself.
constexpr int kMostInterimAnswers = 8;

bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() &&
           std::ranges::equal(text.substr(0, start.size()), start,
                              [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Only when the number is all of the text.
std::optional<std::size_t> NumberIn(std::string_view text, int base)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end == text.data() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string HostHeader(const QUrl& url)
{
    std::string host = url.host(QUrl::FullyEncoded).toStdString();
    if (host.find(':') != std::string::npos)
        host = '[' + host + ']';
    const int defaultPort = url.scheme() == "https" ? 443 : 80;
    if (url.port() != -1 && url.port() != defaultPort)
        host += ':' + std::to_string(url.port());
    return host;
}

} // namespace

std::string GetRequestHead(const QUrl& url, const std::string& userAgent, bool viaProxy,
                           const std::string& proxyCredentials)
{
    QUrl::FormattingOptions format(QUrl::RemoveFragment | QUrl::RemoveUserInfo | QUrl::FullyEncoded);
    if (!viaProxy)
        format |= QUrl::RemoveScheme | QUrl::RemoveAuthority;
    QUrl target = url;
    if (target.path().isEmpty())
        target.setPath("/");
    else
        format |= QUrl::NormalizePathSegments;

    // Cache-Control for HTTP/1.1 caches, Pragma for the older ones.
    std::string head = "GET " + target.toEncoded(format).toStdString() +
                       " HTTP/1.1\r\nHost: " + HostHeader(url) + "\r\nUser-Agent: " + userAgent +
                       "\r\nCache-Control: no-cache\r\nPragma: no-cache\r\nConnection: close\r\n";
    if (!proxyCredentials.empty())
        head += "Proxy-Authorization: Basic " +
                QByteArray::fromStdString(proxyCredentials).toBase64().toStdString() + "\r\n";
    return head + "\r\n";
}

bool CHttpResponseReader::Take(std::string_view bytes)
{
    m_started = m_started || !bytes.empty();
    if (m_stage != Stage::Complete && m_stage != Stage::Garbage) {
        m_pending += bytes;
        Advance();
    }
    // What is left waits for the end of a line, which is never that far off.
    const bool framing = m_stage != Stage::Body && m_stage != Stage::ChunkData && m_stage != Stage::Complete;
    if ((framing && m_pending.size() > kLongestHead) || m_body.size() > kLongestBody)
        m_stage = Stage::Garbage;
    return m_stage != Stage::Garbage;
}

void CHttpResponseReader::TakeEnd()
{
    if (m_stage == Stage::Body && !m_remaining)
        m_stage = Stage::Complete;
}

void CHttpResponseReader::Advance()
{
    for (;;) {
        switch (m_stage) {
        case Stage::Head:
            if (!ReadHead())
                return;
            break;
        case Stage::Body:
        case Stage::ChunkData: {
            const std::size_t length = std::min(m_pending.size(), m_remaining.value_or(m_pending.size()));
            m_body.append(m_pending, 0, length);
            m_pending.erase(0, length);
            if (!m_remaining)
                return;
            *m_remaining -= length;
            if (*m_remaining > 0)
                return;
            m_stage = m_stage == Stage::Body ? Stage::Complete : Stage::ChunkEnd;
            break;
        }
        case Stage::ChunkSize:
            if (!ReadChunkSize())
                return;
            break;
        case Stage::ChunkEnd: {
            const std::optional<std::string> line = NextLine();
            if (!line)
                return;
            m_stage = line->empty() ? Stage::ChunkSize : Stage::Garbage;
            break;
        }
        case Stage::Trailer:
            if (!ReadTrailer())
                return;
            break;
        case Stage::Complete:
        case Stage::Garbage: return;
        }
    }
}

bool CHttpResponseReader::ReadHead()
{
    if (m_pending.size() >= kVersionPrefix.size() && !m_pending.starts_with(kVersionPrefix)) {
        m_stage = Stage::Garbage;
        return false;
    }
    const std::size_t end = m_pending.find("\r\n\r\n");
    if (end == std::string::npos)
        return false;

    const std::string head = m_pending.substr(0, end + 2);
    m_pending.erase(0, end + 4);
    // The status is three digits, and then a blank or the end of the line: "2000" is no 200.
    constexpr std::size_t kStatusDigits = 3;
    const std::string_view statusLine = std::string_view(head).substr(0, head.find("\r\n"));
    const std::size_t statusAt = statusLine.find(' ');
    const std::optional<std::size_t> status =
        statusAt == std::string::npos ? std::nullopt
                                      : NumberIn(statusLine.substr(statusAt + 1, kStatusDigits), 10);
    const std::size_t statusEnd = statusAt + 1 + kStatusDigits;
    if (!status || *status < 100 || *status > 999 ||
        (statusLine.size() > statusEnd && statusLine[statusEnd] != ' ')) {
        m_stage = Stage::Garbage;
        return false;
    }
    // An interim answer is followed by the real one.
    if (*status < 200) {
        if (++m_nInterimAnswers > kMostInterimAnswers)
            m_stage = Stage::Garbage;
        return m_stage != Stage::Garbage;
    }

    m_status = static_cast<int>(*status);
    std::optional<bool> chunked;
    m_remaining.reset();
    for (std::size_t at = head.find("\r\n") + 2; at < head.size();) {
        const std::size_t lineEnd = head.find("\r\n", at);
        const std::string_view line = std::string_view(head).substr(at, lineEnd - at);
        at = lineEnd + 2;
        const std::size_t colon = line.find(':');
        const std::string_view value = colon == std::string_view::npos ? "" : Trimmed(line.substr(colon + 1));
        if (StartsWithNoCase(line, "transfer-encoding:")) {
            // Any other coding ("chunked, gzip") would deliver coded bytes as the page. A second header
            // adds its codings to the first.
            chunked = !chunked && QByteArray(value.data(), std::ssize(value)).toLower() == "chunked";
            if (!*chunked) {
                m_stage = Stage::Garbage;
                return false;
            }
        } else if (StartsWithNoCase(line, "content-length:")) {
            // Read to the end of the connection, a body of unknown length would pass for whole when cut; and
            // of two lengths that differ, either may be the cut one.
            const std::optional<std::size_t> length = NumberIn(value, 10);
            if (!length || (m_remaining && m_remaining != length)) {
                m_stage = Stage::Garbage;
                return false;
            }
            m_remaining = length;
        } else if (StartsWithNoCase(line, "location:"))
            m_location = value;
    }
    if (m_status == 204 || m_status == 304)
        m_stage = Stage::Complete;
    else if (chunked)
        m_stage = Stage::ChunkSize;
    else
        m_stage = m_remaining == 0u ? Stage::Complete : Stage::Body;
    return true;
}

bool CHttpResponseReader::ReadChunkSize()
{
    const std::optional<std::string> line = NextLine();
    if (!line)
        return false;
    const std::optional<std::size_t> size = NumberIn(Trimmed(line->substr(0, line->find(';'))), 16);
    if (!size)
        m_stage = Stage::Garbage;
    else if (*size == 0)
        m_stage = Stage::Trailer;
    else {
        m_remaining = size;
        m_stage = Stage::ChunkData;
    }
    return m_stage != Stage::Garbage;
}

bool CHttpResponseReader::ReadTrailer()
{
    const std::optional<std::string> line = NextLine();
    if (!line)
        return false;
    m_nTrailerBytes += line->size() + 2;
    if (line->empty())
        m_stage = Stage::Complete;
    else if (m_nTrailerBytes > kLongestHead)
        m_stage = Stage::Garbage;
    return m_stage != Stage::Garbage;
}

std::optional<std::string> CHttpResponseReader::NextLine()
{
    const std::size_t end = m_pending.find("\r\n");
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = m_pending.substr(0, end);
    m_pending.erase(0, end + 2);
    return line;
}

} // namespace zenthra
