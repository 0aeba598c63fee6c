#pragma once

// The motors' own reading of ZTL. It shares nothing with the product's, so that it can catch its mistakes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenthra::sim {

inline constexpr const char* kLineEnd = "\r\n";

/// One command, written as name, index, ".motor" and "=value", each of which may be missing: "K37.1=3",
/// "?L2.1", "P.1+=500", "^".
struct Command {
    std::string text; ///< Whole, in capitals.
    std::string name;
    std::optional<int> index;
    std::optional<int> motor;
    bool assigns = false;
    bool relative = false;             ///< Written with "+".
    std::optional<std::int32_t> value; ///< Nothing when what was assigned is no 32-bit number.

    /// The name of the parameter in a MotorMemory.
    std::string Key() const { return name + std::to_string(index.value_or(0)); }
};

/// The commands of a text, which commas and line ends separate.
std::vector<Command> ParseCommands(std::string_view text);

std::string Capitals(std::string_view text);

/// "Px.1=1200", without a line end.
std::string Field(std::string_view keyword, int motor, std::int64_t value);

} // namespace zenthra::sim
