/*
 * Spoils sound input with one to four flaws, each drawn from a table that suits the content. The
 * flaws work one after another on the same string, so a later one can hit what an earlier one
 * left. All chance comes from the dice that the caller passes in, so changing a table or the order
 * of draws changes what a seed yields.
 */
#include "tests/suite/support/mutation.h"

#include <limits>

namespace zenthra {
namespace {

using namespace std::string_view_literals;

// The empty string removes a number altogether. -99999999 is the time-out value, and an input that
// holds it makes the test suspend its time-out checks for some rounds.
constexpr const char* kAwkwardNumbers[] = {"",
                                           "0",
                                           "1",
                                           "-1",
                                           "17",
                                           "256",
                                           "32768",
                                           "-99999999",
                                           "2147483647",
                                           "-2147483648",
                                           "99999999999999999999",
                                           "1e308",
                                           "1e-320",
                                           "nan"};
// The zero byte needs the sv suffix: as a plain literal it would end at once and give an empty
// piece.
constexpr std::string_view kAwkwardPieces[] = {"\r\n", "\r", "\n", "\0"sv, ",",   ".",    "=",    " ", "-",
                                               "*",    "(",  ")",  "%s%n", "../", "\xFF", "\x83", "山"};
constexpr std::int32_t kAwkwardIntegers[] = {0, 1, -1, 21, 0x7FFF, 0x8000, 1'000'000, INT32_MAX, INT32_MIN};
constexpr double kAwkwardDoubles[] = {
    0, -1, 1e-320, 1e12, 1e308, -1e308, std::numeric_limits<double>::quiet_NaN()};

// One place in the string that is being spoiled. `at` is below the size of the input when a flaw
// starts; GarbleByte indexes with it unchecked.
struct Spot {
    std::string& input;
    std::size_t at;
    CDice& dice;
};

void Truncate(const Spot& spot)
{
    spot.input.resize(spot.at);
}

void LosePiece(const Spot& spot)
{
    // Takes out 1 to 16 bytes, or fewer where the input ends first.
    spot.input.erase(spot.at, 1 + spot.dice.Below(16));
}

void RepeatPiece(const Spot& spot)
{
    // The piece is copied out first, as each insertion moves the bytes it came from. One time in
    // eight it goes in 100 times, which adds up to 4000 bytes.
    const std::string piece = spot.input.substr(spot.at, 1 + spot.dice.Below(40));
    const std::size_t place = spot.dice.Below(spot.input.size());
    for (int copies = spot.dice.OneIn(8) ? 100 : 1; copies > 0; --copies)
        spot.input.insert(place, piece);
}

void GarbleByte(const Spot& spot)
{
    spot.input[spot.at] = static_cast<char>(spot.dice.Below(256));
}

void InsertPiece(const Spot& spot)
{
    spot.input.insert(spot.at, spot.dice.Pick(kAwkwardPieces));
}

void ReplaceNumber(const Spot& spot)
{
    constexpr const char* kDigits = "0123456789";
    // Only digits are replaced, from the first one at or after the spot. A sign stays: "-1200"
    // with "-1" becomes "--1". A spot inside the number keeps the digits before it. If the digits
    // run to the end, the count is huge and replace cuts it to what is left.
    const std::size_t start = spot.input.find_first_of(kDigits, spot.at);
    if (start != std::string::npos)
        spot.input.replace(start, spot.input.find_first_not_of(kDigits, start) - start,
                           spot.dice.Pick(kAwkwardNumbers));
}

template <const auto& kValues>
void OverwriteField(const Spot& spot)
{
    const auto value = spot.dice.Pick(kValues);
    // A value that would stick out past the end is left out, so the length never changes. The spot
    // need not be aligned, which is why bytes are copied in.
    if (spot.at + sizeof value <= spot.input.size())
        spot.input.replace(spot.at, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
}

using Flaw = void (*)(const Spot&);

constexpr Flaw kTextFlaws[] = {Truncate,    LosePiece,     RepeatPiece,   GarbleByte,
                               InsertPiece, ReplaceNumber, ReplaceNumber, ReplaceNumber};

/// Most keep the length: a record that has shifted is refused before any of its values is used.
constexpr Flaw kBinaryFlaws[] = {Truncate,
                                 GarbleByte,
                                 GarbleByte,
                                 OverwriteField<kAwkwardIntegers>,
                                 OverwriteField<kAwkwardIntegers>,
                                 OverwriteField<kAwkwardIntegers>,
                                 OverwriteField<kAwkwardIntegers>,
                                 OverwriteField<kAwkwardDoubles>,
                                 OverwriteField<kAwkwardDoubles>};

} // namespace

std::string Mutate(std::string input, Content content, CDice& dice)
{
    // A flaw may empty the string, and drawing a place in it would then divide by zero; hence the
    // test before each one. An empty result is valid input for the readers.
    for (int flaws = 1 + dice.Below(4); flaws > 0 && !input.empty(); --flaws) {
        const Flaw flaw = content == Content::Text ? dice.Pick(kTextFlaws) : dice.Pick(kBinaryFlaws);
        flaw({input, static_cast<std::size_t>(dice.Below(input.size())), dice});
    }
    return input;
}

} // namespace zenthra
