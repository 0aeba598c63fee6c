/*
 * Builds a page address with its query string. The values go through PercentEncode, but the page
 * and the keys are copied as they are, so a key must need no encoding.
 */
#include "setup_tool/factory/web/web_query.h"

namespace zenthra {
namespace {

bool IsUnreserved(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

} // namespace

CText PercentEncode(std::string_view value)
{
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : value) {
        // The byte is unsigned, so both digit indexes stay within 0 to 15: 0xE9 is 233, giving 14
        // and 9, hence "%E9".
        if (IsUnreserved(byte))
            encoded += static_cast<char>(byte);
        else
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return encoded;
}

CText WebQuery(std::string_view page, std::initializer_list<QueryItem> items)
{
    CText query = page;
    char separator = '?';
    for (const QueryItem& item : items)
        query += CText(std::exchange(separator, '&')) + item.key + '=' + PercentEncode(item.value);
    return query;
}

} // namespace zenthra
