#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string_view>

namespace zenthra {

/// Chance that a seed repeats, with any standard library.
class CDice {
public:
    explicit CDice(std::uint32_t seed) : m_engine(seed) {}

    /// From 0 to `count` - 1.
    int Below(std::size_t count) { return static_cast<int>(m_engine() % count); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class List>
    auto Pick(const List& list)
    {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937 m_engine;
};

/// The seed of a test case. $ZENTHRA_SEED gives all cases other ones.
inline std::uint32_t SeedOfCase(std::string_view name)
{
    const char* chosen = std::getenv("ZENTHRA_SEED");
    std::uint32_t seed = chosen ? std::strtoul(chosen, nullptr, 10) : 0;
    for (const char letter : name)
        seed = seed * 31 + letter;
    return seed;
}

} // namespace zenthra
