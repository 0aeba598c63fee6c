#pragma once

// Ombrix's profile. A setting is a constant that knows its place and its default; a tool declares its own
// beside the code that uses them. Any thread may read and write.

#include "common/text/text.h"

#include <array>
#include <optional>

namespace zenthra {

struct TextSetting {
    const char* section;
    const char* key;
    const char* fallback = "";

    CText Read() const;
    /// Nothing when the profile's syntax turned the value into a list or a byte array.
    std::optional<CText> ReadText() const;
    void Write(std::string_view value) const;
};

struct IntSetting {
    const char* section;
    const char* key;
    std::int32_t fallback = 0;

    std::int32_t Read() const;
    void Write(std::int32_t value) const;
};

/// "English" or "Japanese".
inline constexpr TextSetting kLanguageSetting{"Settings", "Language"};
/// The password that unlocks factory mode.
inline constexpr TextSetting kFactoryPasswordSetting{"Settings", "FactoryPassword", "MossCrab"};
/// Salted hashes of the passwords that the user last typed.
inline constexpr TextSetting kTypedFactoryPasswordSetting{"Settings", "FactoryPW"};
inline constexpr TextSetting kTypedChartPasswordSetting{"Settings", "ChartPW"};
inline constexpr TextSetting kDatabaseUrlSetting{"Settings", "DBURL"};
/// "Y" when the last scan found a device server.
inline constexpr TextSetting kEthernetCardSetting{"Settings", "EthernetCard"};

// What the communication settings dialog remembers.
inline constexpr IntSetting kCommPortSetting{"Settings", "CommPort", 1};
inline constexpr IntSetting kBaudIndexSetting{"Settings", "BaudRate", 2};
/// 1 is TCP/IP, anything else serial.
inline constexpr IntSetting kCommTypeSetting{"Settings", "CommType", 3};
inline constexpr TextSetting kAddressSetting{"Settings", "IP"};

inline constexpr TextSetting kMailRecipientsSetting{"EMail", "To"};

struct CAppSettings {
    static constexpr std::size_t kCount = 4;

    std::int32_t m_nConnectTimeout = 1000;
    std::int32_t m_nMaxMotorNumber = 16;
    std::int32_t m_nMotorSearch = 0;
    /// Not 0: the server's traffic log and the link's own log are on.
    std::int32_t m_nLogFile = 0;

    void Load();
    /// Writes only what has changed here since Load(), so that another Ombrix keeps what it has written
    /// meanwhile.
    void Save();

private:
    /// As Load() read them, in the order of the profile's keys.
    std::optional<std::array<std::int32_t, kCount>> m_loaded;
};

} // namespace zenthra
