#pragma once

#include <QUrl>

#include <optional>
#include <string>

namespace zenthra {

/// The head of a plain GET with no body, which no cache on the way may answer: the request line, the host and
/// the headers, up to the blank line. Through a forwarding proxy the request line names the whole URL.
std::string GetRequestHead(const QUrl& url, const std::string& userAgent, bool viaProxy,
                           const std::string& proxyCredentials = {});

/// Reads one HTTP/1.1 response as its bytes arrive: the status, then a body of a stated length, in chunks,
/// or up to the end of the connection. No page of the database comes near kLongestBody, so a longer body, as
/// from a server that sends for ever, is garbage; so are endless interim answers and trailers.
class CHttpResponseReader {
public:
    static constexpr std::size_t kLongestBody = 4 * 1024 * 1024;

    /// False once the bytes can no longer be a response.
    bool Take(std::string_view bytes);
    /// The connection has ended.
    void TakeEnd();

    bool IsComplete() const { return m_stage == Stage::Complete; }
    bool IsGarbage() const { return m_stage == Stage::Garbage; }
    /// Whether anything has come at all.
    bool HasStarted() const { return m_started; }

    int Status() const { return m_status; }
    const std::string& Body() const { return m_body; }
    /// Where the server sends the client instead, for a redirection.
    const std::string& Location() const { return m_location; }

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Complete, Garbage };

    void Advance();
    bool ReadHead();
    bool ReadChunkSize();
    bool ReadTrailer();
    std::optional<std::string> NextLine();

    Stage m_stage = Stage::Head;
    bool m_started = false;
    std::string m_pending;
    int m_status = 0;
    std::string m_location;
    std::string m_body;
    /// Bytes of the body or of the chunk still to come; none for a body that ends with the connection.
    std::optional<std::size_t> m_remaining;
    int m_nInterimAnswers = 0;
    std::size_t m_nTrailerBytes = 0;
};

} // namespace zenthra
