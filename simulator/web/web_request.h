#pragma once

#include <map>
#include <string>

namespace zenthra::sim {

/// A GET as the server received it.
struct WebRequest {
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
};

} // namespace zenthra::sim
