#include "comm_server/protocol/modbus.h"

namespace zenthra {
namespace {

constexpr std::int32_t kReadInputRegisters = 4;
constexpr std::int32_t kWriteRegisters = 16;

std::string CrcBytes(std::string_view bytes)
{
    const std::uint16_t crc = Crc16(bytes);
    return {static_cast<char>(crc >> 8), static_cast<char>(crc)};
}

CText BytesAsHex(std::string_view bytes, const char* format)
{
    CText hex;
    for (const char byte : bytes)
        hex += FormatText(format, static_cast<unsigned char>(byte));
    return hex;
}

CText WriteRequest(std::int32_t station, std::int32_t function, std::int32_t address, const CText& hex)
{
    const int bytes = hex.GetLength() / 2;
    return FormatText("%02X%02X%04X%04X%02X%s", station, function, address, (bytes + 1) / 2, bytes, hex);
}

} // namespace

std::uint16_t Crc16(std::string_view bytes)
{
    constexpr unsigned kReflectedPolynomial = 0xA001;
    unsigned crc = 0xFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? kReflectedPolynomial : 0);
    }
    return static_cast<std::uint16_t>(crc << 8 | crc >> 8);
}

std::string SealFrame(std::string_view hex)
{
    std::string bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2))
        bytes += static_cast<char>(CText(hex.substr(0, 2)).HexToInt());
    return bytes + CrcBytes(bytes);
}

std::optional<std::string> OpenFrame(std::string_view bytes)
{
    if (bytes.size() <= 2)
        return std::nullopt;
    const std::string_view payload = bytes.substr(0, bytes.size() - 2);
    if (!bytes.ends_with(CrcBytes(payload)))
        return std::nullopt;
    return BytesAsHex(payload, "%02x").Str();
}

CText CommandRequest(CText command, std::int32_t station, std::int32_t function, std::int32_t address)
{
    command.Trim();
    command.MakeUpper();
    return WriteRequest(station, function, address, BytesAsHex(command + '\r', "%02X"));
}

CText RegisterRequest(const CText& value, std::int32_t station, std::int32_t function, std::int32_t address)
{
    if (function == kWriteRegisters)
        return WriteRequest(station, function, address, FormatText("%04X", value.ToLong() & 0xFFFF));
    if (function == kReadInputRegisters)
        return FormatText("%02X%02X%04X%04X", station, function, address, 1);
    return {};
}

std::optional<CText> WithCrcText(const CText& line)
{
    if (!line.EndsWith("\r") && !line.EndsWith(","))
        return std::nullopt;
    const CText body = line.Left(line.GetLength() - 1);
    return body + FormatText("%04X,", Crc16(body));
}

} // namespace zenthra
