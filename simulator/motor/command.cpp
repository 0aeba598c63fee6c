#include "simulator/motor/command.h"

#include <algorithm>
#include <charconv>

namespace zenthra::sim {
namespace {

std::string_view WithoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::int32_t> WholeNumber(std::string_view text)
{
    text = WithoutBlanks(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::int32_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return number;
}

Command ParseCommand(std::string_view field)
{
    Command command{.text = Capitals(field)};
    std::string_view head = command.text;
    if (const std::size_t equals = head.find('='); equals != std::string_view::npos) {
        command.assigns = true;
        command.value = WholeNumber(head.substr(equals + 1));
        head = WithoutBlanks(head.substr(0, equals));
    }
    command.relative = head.ends_with('+');
    if (command.relative)
        head.remove_suffix(1);
    if (const std::size_t dot = head.find('.'); dot != std::string_view::npos) {
        // "?70.1&3" names a bit, which the host picks out of the answer itself.
        const std::string_view suffix = head.substr(dot + 1);
        command.motor = WholeNumber(suffix.substr(0, suffix.find('&')));
        head = head.substr(0, dot);
    }
    const std::size_t digits = head.find_last_not_of("0123456789") + 1;
    command.index = WholeNumber(head.substr(digits));
    command.name = command.index ? head.substr(0, digits) : head;
    return command;
}

} // namespace

std::vector<Command> ParseCommands(std::string_view text)
{
    std::vector<Command> commands;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(",\r\n"), text.size());
        if (const std::string_view field = WithoutBlanks(text.substr(0, end)); !field.empty())
            commands.push_back(ParseCommand(field));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return commands;
}

std::string Capitals(std::string_view text)
{
    std::string capitals(text);
    for (char& ch : capitals) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return capitals;
}

std::string Field(std::string_view keyword, int motor, std::int64_t value)
{
    return std::string(keyword) + '.' + std::to_string(motor) + '=' + std::to_string(value);
}

} // namespace zenthra::sim
