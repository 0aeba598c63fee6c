#include "simulator/program/options.h"

#include "platform/com_ports.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace zenthra::sim {
namespace {

using Text = const std::string&;

template <class Number>
Number NumberIn(Text text, Number least, Number most)
{
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !(number >= least && number <= most))
        throw std::invalid_argument(text);
    return number;
}

template <class Value>
Value OneOf(Text text, std::initializer_list<std::pair<std::string_view, Value>> choices)
{
    for (const auto& [name, value] : choices) {
        if (name == text)
            return value;
    }
    throw std::invalid_argument(text);
}

DeviceServerSetup& DeviceServerOf(Options& options)
{
    return options.rig.deviceServer ? *options.rig.deviceServer : options.rig.deviceServer.emplace();
}

struct Option {
    std::string_view name;
    std::string_view argument; ///< Empty for a switch.
    std::string_view help;
    void (*apply)(Options&, Text);
};

constexpr Option kOptions[] = {
    {"--kind", "maker|family|third", "the kind of motor (maker)",
     [](Options& o, Text text) {
         o.rig.motor.kind = OneOf<MotorKind>(text, {{"maker", MotorKind::Maker},
                                                    {"family", MotorKind::Family},
                                                    {"third", MotorKind::ThirdGeneration}});
     }},
    {"--motors", "1..16", "how many motors are on the line (1)",
     [](Options& o, Text text) { o.rig.motors = NumberIn(text, 1, kMostMotors); }},
    {"--echo", "on|off", "whether they echo what they hear (on)",
     [](Options& o, Text text) {
         o.rig.motor.echo = OneOf<bool>(text, {{"on", true}, {"off", false}});
     }},
    {"--baud", "RATE", "the pace of their replies, 0 for none (38400)",
     [](Options& o, Text text) { o.rig.baud = NumberIn(text, 0, 100'000'000); }},
    {"--load", "INERTIA", "the load of each motor in g.cm^2 (920)",
     [](Options& o, Text text) { o.rig.motor.load.loadInertia = NumberIn(text, 0.0, 1e6); }},
    {"--time-scale", "FACTOR", "how much faster than life they move (1)",
     [](Options& o, Text text) { o.rig.timeScale = NumberIn(text, 0.001, 1000.0); }},
    {"--factory-code", "CODE", "the factory's write-enable code (739)",
     [](Options& o, Text text) { o.rig.motor.factoryCode = NumberIn(text, 1, 999); }},
    {"--com", "NUMBER", "the COM port, or the next that is free (1)",
     [](Options& o, Text text) { o.rig.comPort = NumberIn(text, 1, kHighestComPort); }},
    {"--device-server", "PORT", "also serve the line on this TCP port, 0 for any",
     [](Options& o, Text text) { DeviceServerOf(o).port = NumberIn(text, 0, 65535); }},
    {"--address", "IPV4", "the device server's address (127.0.0.1)",
     [](Options& o, Text text) { DeviceServerOf(o).address = text; }},
    {"--discoverable", "", "let the device server answer searches on UDP port 30718",
     [](Options& o, Text) { DeviceServerOf(o).discoverable = true; }},
    {"--web", "PORT", "also serve the web database on this port of loopback, 0 for any",
     [](Options& o, Text text) { o.webPort = NumberIn(text, 0, 65535); }},
    {"--site", "", "copy the site data that the data folder lacks into it",
     [](Options& o, Text) { o.copiesSite = true; }},
    {"--help", "", "show this text", [](Options& o, Text) { o.wantsHelp = true; }},
};

} // namespace

Options ParseOptions(std::span<const std::string> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = *next++;
        if (name == "--") {
            options.command.assign(next, arguments.end());
            break;
        }
        const Option* option = std::ranges::find(kOptions, name, &Option::name);
        if (option == std::end(kOptions))
            throw std::invalid_argument("unknown option " + name + "; try --help");
        const std::string text = option->argument.empty() || next == arguments.end() ? "" : *next++;
        try {
            option->apply(options, text);
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument(name + " takes " + std::string(option->argument) + ", not '" + text +
                                        "'");
        }
    }
    return options;
}

std::string Usage()
{
    constexpr std::size_t kHelpColumn = 30;
    std::string text = "Usage: zenthra-sim [OPTION]... [-- COMMAND [ARGUMENT]...]\n"
                       "Simulates servo motors on a COM port until it is interrupted, or COMMAND ends.\n\n";
    for (const Option& option : kOptions) {
        std::string line = "  " + std::string(option.name) + ' ' + std::string(option.argument);
        line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        text += line + std::string(option.help) + '\n';
    }
    return text +
           "\nCOMMAND finds the ports in ZENTHRA_SIM_COM and ZENTHRA_SIM_TCP and the database's address in\n"
           "ZENTHRA_SIM_WEB, and its exit status becomes that of zenthra-sim.\n"
           "SIGUSR1 turns the motors off and on again.\n";
}

} // namespace zenthra::sim
