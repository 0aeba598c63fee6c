#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zenthra {

/// A class or interface identifier. The bytes stand in the order in which streams store them.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// From the registry form, "{F612A188-1CBA-4E08-B16F-169E5041D525}".
    static constexpr std::optional<Guid> Parse(std::string_view text)
    {
        if (text.size() != kPattern.size())
            return std::nullopt;
        Guid guid;
        for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
            const std::size_t high = kDigits.find(text[kColumns[i]]);
            const std::size_t low = kDigits.find(text[kColumns[i] + 1]);
            if (high == std::string_view::npos || low == std::string_view::npos)
                return std::nullopt;
            guid.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return guid;
    }

    std::string ToString() const
    {
        std::string text(kPattern);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            text[kColumns[i]] = kDigits[bytes[i] / 16];
            text[kColumns[i] + 1] = kDigits[bytes[i] % 16];
        }
        return text;
    }

    bool operator==(const Guid&) const = default;

private:
    static constexpr std::string_view kPattern = "{00000000-0000-0000-0000-000000000000}";
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Where each byte stands in the text: the first three groups are little-endian numbers.
    static constexpr std::size_t kColumns[] = {7, 5, 3, 1, 12, 10, 17, 15, 20, 22, 25, 27, 29, 31, 33, 35};
};

/// For constants: a malformed identifier does not compile.
constexpr Guid MakeGuid(std::string_view text)
{
    return Guid::Parse(text).value();
}

} // namespace zenthra
