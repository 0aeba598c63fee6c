#pragma once

#include "common/text/text.h"

#include <initializer_list>

namespace zenthra {

/// Writes every byte but letters, digits, "-", ".", "_" and "~" as "%XX" (RFC 3986).
CText PercentEncode(std::string_view value);

struct QueryItem {
    std::string_view key;
    std::string_view value;
};

/// "page?key=value&key=value" with the values encoded; the page alone when there are none.
CText WebQuery(std::string_view page, std::initializer_list<QueryItem> items);

} // namespace zenthra
