#pragma once

#include "platform/font.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace zenthra {

/// A value that crosses a dispatch interface. The 64-bit integer carries addresses.
using Variant = std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::uint32_t, std::int64_t,
                             double, std::string, FontDescription, std::vector<std::uint8_t>,
                             std::vector<std::int32_t>, std::vector<double>, std::vector<std::string>>;

namespace detail {

template <class To, class From>
std::optional<To> ConvertNumber(From number)
{
    if constexpr (std::is_same_v<To, bool> || std::is_floating_point_v<To>) {
        return static_cast<To>(number);
    } else {
        const long double rounded = std::nearbyint(static_cast<long double>(number));
        // Signed and unsigned 32-bit values pass for each other, as colours and result codes do.
        if constexpr (sizeof(To) == 4 && sizeof(From) == 4)
            return static_cast<To>(number);
        if (rounded >= std::numeric_limits<To>::min() && rounded <= std::numeric_limits<To>::max())
            return static_cast<To>(rounded);
        return std::nullopt;
    }
}

} // namespace detail

/// The value as a T. Numbers convert into each other where they fit; nothing else converts.
template <class T>
std::optional<T> VariantAs(const Variant& value)
{
    if constexpr (std::is_same_v<T, Variant>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = VariantAs<std::int32_t>(value);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::visit(
            []<class Held>(const Held& held) -> std::optional<T> {
                if constexpr (std::is_arithmetic_v<Held>)
                    return detail::ConvertNumber<T>(held);
                else
                    return std::nullopt;
            },
            value);
    } else {
        const T* held = std::get_if<T>(&value);
        return held ? std::optional(*held) : std::nullopt;
    }
}

template <class T>
Variant ToVariant(T value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::int32_t>(value);
    else
        return Variant(std::move(value));
}

} // namespace zenthra
