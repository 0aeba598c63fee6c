/*
 * Turns the numbers and programs that one motor holds into the text it sends. The public methods
 * first settle what the motor's firmware has, then build their text from Entries for numbers and
 * from Programs or LinesOf for programs. Nothing is kept between calls, but the object refers to
 * its owner's firmware and memory and must not outlive them.
 */
#include "simulator/motor/listings.h"

#include "simulator/motor/command.h"

#include <algorithm>

namespace zenthra::sim {
namespace {

constexpr int kEntriesPerLine = 4;

// A number without a program gives an empty text, so callers need not tell an empty bank from a
// missing one.
std::string LinesOf(const std::map<int, std::string>& programs, int number)
{
    const auto found = programs.find(number);
    return found == programs.end() ? std::string() : found->second;
}

} // namespace

CListings::CListings(const Firmware& firmware, const MotorMemory& memory, int motor)
    : m_firmware(firmware), m_memory(memory), m_motor(motor)
{
}

std::string CListings::Announcement() const
{
    return "ID" + std::to_string(m_motor) + " ZTM v" + m_firmware.version + ".1 Ready" + kLineEnd;
}

std::string CListings::Identification() const
{
    if (!m_firmware.identifies)
        return {};
    const TableSizes& sizes = m_firmware.sizes;
    const std::pair<const char*, int> fields[] = {
        {"K=", sizes.k},        {",P=", sizes.p},     {",S=", sizes.s},       {",A=", sizes.a},
        {",T=", sizes.t},       {",B=", sizes.banks}, {",In=", sizes.inputs}, {",Out=", sizes.outputs},
        {",L=", sizes.ladders}, {",N=", sizes.n},     {",M=", sizes.m},       {",R=", sizes.r},
        {",V=", sizes.v},       {",HK=", sizes.h}};
    std::string text = m_firmware.makerToken ? "Velkora servo" : "Servo";
    text += ",SV=" + m_firmware.version + "_A" + kLineEnd;
    // The separating commas are part of the keys, so the fields are simply strung together.
    for (const auto& [key, size] : fields)
        text += key + std::to_string(size);
    return text + kLineEnd;
}

std::string CListings::Table(char letter, int first) const
{
    // Hosts cut the variables apart at commas only.
    const int size = m_firmware.sizes.Of(letter);
    // Giving the table's own size as the line length keeps V on one line. With a size of 0 the
    // loop from 1 never runs, so nothing is divided by it.
    return Entries(letter, first, size, letter == 'V' ? size : kEntriesPerLine);
}

std::string CListings::SingleValues() const
{
    std::string text;
    // These are the entries numbered 0, which Table leaves out because it starts at 1 by default.
    for (const std::string name : {"P", "S", "A", "M", "N", "R"})
        text += (text.empty() ? "" : ",") + Field(name, m_motor, m_memory.values.at(name + '0'));
    return text + kLineEnd;
}

std::string CListings::Gains() const
{
    // Gains count from H0, so the last index is one less than the size; in Table it is the size
    // itself.
    return Entries('H', 0, m_firmware.sizes.h - 1, kEntriesPerLine);
}

std::string CListings::Bank(int bank) const
{
    if (bank < 1 || bank > m_firmware.sizes.banks)
        return {};
    const std::string header = m_firmware.thirdGeneration ? Addressed('B' + std::to_string(bank)) : "";
    // An empty bank still gets its end mark; only a number out of range gives no text.
    // CMotorChain::Dispatch passes over the mark when a host sends it back.
    return header + LinesOf(m_memory.banks, bank) + Addressed("AA");
}

std::string CListings::Ladder(int ladder) const
{
    if (ladder < 1 || ladder > m_firmware.sizes.ladders)
        return {};
    return LinesOf(m_memory.ladders, ladder) + Addressed("AA");
}

std::string CListings::AllTables() const
{
    if (!m_firmware.thirdGeneration)
        return {};
    std::string text;
    for (const char letter : {'P', 'S', 'A', 'T', 'R', 'V', 'M', 'N'})
        text += Table(letter);
    return text + "END" + kLineEnd;
}

std::string CListings::AllPrograms() const
{
    if (!m_firmware.thirdGeneration)
        return {};
    return Programs('B', m_memory.banks) + Programs('L', m_memory.ladders) + "END" + kLineEnd;
}

std::string CListings::Entries(char letter, int first, int last, int perLine) const
{
    std::string text;
    for (int index = first; index <= last; ++index) {
        const std::string name = letter + std::to_string(index);
        text += Field(name, m_motor, m_memory.values.at(name));
        // Counted from the first entry, not from index 0: entries 20 to 25 at four a line break
        // after 23 and after 25.
        text += index == last || (index - first + 1) % perLine == 0 ? kLineEnd : ",";
    }
    return text;
}

std::string CListings::Programs(char letter, const std::map<int, std::string>& programs) const
{
    std::string text;
    std::ptrdiff_t steps = 0;
    for (int number = 1; number <= m_firmware.sizes.Of(letter); ++number) {
        const std::string lines = LinesOf(programs, number);
        // Counts the stored lines only, not the headers: programs of 3 and 2 lines make a total of
        // 5 steps.
        steps += std::ranges::count(lines, '\n');
        text += Addressed(letter + std::to_string(number)) + lines;
    }
    return text + "- Total " + std::to_string(steps) + " steps -" + kLineEnd;
}

std::string CListings::Addressed(const std::string& word) const
{
    return word + '.' + std::to_string(m_motor) + kLineEnd;
}

} // namespace zenthra::sim
