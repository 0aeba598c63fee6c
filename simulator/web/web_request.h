#pragma once

#include <map>
#include <optional>
#include <string>

namespace zenthra::sim {

/// A GET as the server received it.
struct WebRequest {
    /// The first line, without its line end: "GET /db/serials.lasso?Serial=1 HTTP/1.1".
    std::string line;
    /// By their names in lower case, as they were on the wire.
    std::map<std::string, std::string> headers;
    /// Path and query as they were on the wire.
    std::string target;
    /// The last component of the path: "serials.lasso".
    std::string page;
    /// The values of the query, decoded.
    std::map<std::string, std::string> values;

    /// Empty for a key that is not there.
    std::string Value(const std::string& key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }

    /// Nothing for a header that was not sent.
    std::optional<std::string> Header(const std::string& lowerCaseName) const
    {
        const auto found = headers.find(lowerCaseName);
        return found == headers.end() ? std::nullopt : std::optional(found->second);
    }
};

} // namespace zenthra::sim
