#include "setup_tool/shell/settings.h"

#include "platform/qt/profile.h"

namespace zenthra {
namespace {

constexpr CProfile kOmbrixProfile("Ombrix");

constexpr std::pair<const char*, std::int32_t CAppSettings::*> kAppSettingKeys[] = {
    {"Motor Connect Timeout", &CAppSettings::m_nConnectTimeout},
    {"Max Motor Number", &CAppSettings::m_nMaxMotorNumber},
    {"Motor Search", &CAppSettings::m_nMotorSearch},
    {"LogFile", &CAppSettings::m_nLogFile},
};
static_assert(std::size(kAppSettingKeys) == CAppSettings::kCount);

} // namespace

CText TextSetting::Read() const
{
    return kOmbrixProfile.GetString(section, key, fallback);
}

std::optional<CText> TextSetting::ReadText() const
{
    const std::optional<std::string> text = kOmbrixProfile.GetText(section, key, fallback);
    return text ? std::optional<CText>(*text) : std::nullopt;
}

void TextSetting::Write(std::string_view value) const
{
    kOmbrixProfile.WriteString(section, key, value);
}

std::int32_t IntSetting::Read() const
{
    return kOmbrixProfile.GetInt(section, key, fallback);
}

void IntSetting::Write(std::int32_t value) const
{
    kOmbrixProfile.WriteInt(section, key, value);
}

void CAppSettings::Load()
{
    const CAppSettings defaults;
    std::array<std::int32_t, kCount> loaded{};
    for (std::size_t index = 0; index < kCount; ++index) {
        const auto& [key, member] = kAppSettingKeys[index];
        loaded[index] = this->*member = IntSetting{"Settings", key, defaults.*member}.Read();
    }
    m_loaded = loaded;
}

void CAppSettings::Save()
{
    std::array<std::int32_t, kCount> saved{};
    for (std::size_t index = 0; index < kCount; ++index) {
        const auto& [key, member] = kAppSettingKeys[index];
        saved[index] = this->*member;
        if (!m_loaded || (*m_loaded)[index] != saved[index])
            IntSetting{"Settings", key}.Write(saved[index]);
    }
    m_loaded = saved;
}

} // namespace zenthra
