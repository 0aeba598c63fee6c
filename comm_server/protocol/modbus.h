#pragma once

// Modbus RTU frames. Clients see them as hexadecimal text; on the line they are bytes with a CRC behind them.

#include "common/text/text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zenthra {

/// The high half is the byte that is sent first.
std::uint16_t Crc16(std::string_view bytes);

/// The bytes of a hexadecimal text and their CRC. A digit left over at the end is no part of the frame.
std::string SealFrame(std::string_view hex);

/// A frame as text, less its CRC; nothing unless the CRC is right.
std::optional<std::string> OpenFrame(std::string_view bytes);

/// The request that writes a ZTL command into a run of registers.
CText CommandRequest(CText command, std::int32_t station, std::int32_t function, std::int32_t address);

/// The request that writes (function 16) or reads (function 4) one register; empty for other functions.
CText RegisterRequest(const CText& value, std::int32_t station, std::int32_t function, std::int32_t address);

/// A line with its CRC in place of the closing carriage return or comma; nothing when it ends otherwise.
std::optional<CText> WithCrcText(const CText& line);

} // namespace zenthra
