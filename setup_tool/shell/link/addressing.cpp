#include "setup_tool/shell/link/addressing.h"

#include <string>
#include <string_view>

namespace zenthra {
namespace {

constexpr std::string_view kSeparators = ",\r\n";
constexpr std::string_view kBlanks = " \t";

/// Statements about the whole line rather than one motor.
constexpr std::string_view kLineStatements[] = {"%84"};

void AddressStatement(std::string& statement, int motor)
{
    const std::size_t first = statement.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return;
    const std::size_t assignment = statement.find('=');
    const std::string_view head = std::string_view(statement).substr(0, assignment);
    if (head.find('.') != std::string_view::npos)
        return;
    for (const std::string_view global : kLineStatements) {
        if (head.substr(first).starts_with(global))
            return;
    }
    std::size_t end = head.find_last_not_of(kBlanks) + 1;
    // A relative assignment, "P+=500", names its motor before the sign ("P.2+=500"), and a query of one
    // input,
    // "?70&3", before the input ("?70.2&3").
    if (const std::size_t bit = head.find('&'); bit != std::string_view::npos)
        end = bit;
    else if (assignment != std::string::npos && end == assignment && end > first + 1 && head[end - 1] == '+')
        --end;
    statement.insert(end, "." + std::to_string(motor));
}

} // namespace

CText AddressLine(const CText& line, int motor)
{
    const std::string_view text = line;
    std::string addressed;
    addressed.reserve(text.size() + 8);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
        std::string statement(text.substr(start, end - start));
        AddressStatement(statement, motor);
        addressed += statement;
        if (end < text.size())
            addressed += text[end];
        start = end + 1;
    }
    return addressed;
}

} // namespace zenthra
