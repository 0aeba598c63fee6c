/*
 * Writes and reads texts behind a length of one, three or seven bytes, and hands out the reader's
 * raw bytes with a bounds check that all its reads pass through.
 */
#include "platform/archive.h"

namespace zenthra {
namespace {

// A length that does not fit its field is announced by that field being all ones.
constexpr std::uint8_t kLongerThanByte = 0xFF;
constexpr std::uint16_t kLongerThanWord = 0xFFFF;
// The word form ends at 65533. A length of 254 takes one byte, 255 takes FF and a word, and 65534
// already takes FF, FFFF and four bytes.
constexpr std::uint16_t kFirstLongLength = 0xFFFE;

} // namespace

void CArchiveWriter::Write(std::string_view text)
{
    if (text.size() < kLongerThanByte)
        Write(static_cast<std::uint8_t>(text.size()));
    else if (text.size() < kFirstLongLength)
        (*this)(kLongerThanByte, static_cast<std::uint16_t>(text.size()));
    else
        (*this)(kLongerThanByte, kLongerThanWord, static_cast<std::uint32_t>(text.size()));
    WriteBytes(text);
}

std::string CArchiveReader::ReadText()
{
    std::size_t length = Read<std::uint8_t>();
    if (length == kLongerThanByte) {
        length = Read<std::uint16_t>();
        if (length == kLongerThanWord)
            length = Read<std::uint32_t>();
    }
    return DecodeText(ReadBytes(length));
}

std::string_view CArchiveReader::ReadBytes(std::size_t count)
{
    // The length comes from the data, so it is checked before any bytes are taken.
    if (count > m_rest.size())
        Fail();
    if (m_failed)
        return {};
    const std::string_view bytes = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return bytes;
}

} // namespace zenthra
