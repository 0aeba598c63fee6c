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
    for (const auto& [key, member] : kAppSettingKeys)
        this->*member = IntSetting{"Settings", key, defaults.*member}.Read();
}

void CAppSettings::Save() const
{
    for (const auto& [key, member] : kAppSettingKeys)
        IntSetting{"Settings", key}.Write(this->*member);
}

} // namespace zenthra
