/*
 * Reads and writes a program's settings in an INI file through QSettings. Each call opens the file
 * by its path and closes it again, so a CProfile carries nothing but the program's name. The
 * integer methods go through the string ones, and GetText() is the stricter reader that refuses a
 * value QSettings has not kept as a single string.
 */
#include "platform/qt/profile.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/qt/convert.h"

#include <QSettings>

namespace zenthra {
namespace {

QString SettingName(std::string_view section, std::string_view key)
{
    // QSettings takes the part before the slash as the group, so "View" and "Zoom" name the key
    // Zoom under [View].
    return ToQString(section) + '/' + ToQString(key);
}

} // namespace

std::string CProfile::GetString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    const QSettings settings(ToQString(Path().string()), QSettings::IniFormat);
    // A value written by hand with a comma in it comes back as a list.
    return settings.value(SettingName(section, key), ToQString(fallback))
        .toStringList()
        .join(',')
        .toStdString();
}

std::optional<std::string> CProfile::GetText(std::string_view section, std::string_view key,
                                             std::string_view fallback) const
{
    const QSettings settings(ToQString(Path().string()), QSettings::IniFormat);
    const QVariant value = settings.value(SettingName(section, key), ToQString(fallback));
    // The fallback is itself a QString, so a missing key passes this test and gives the fallback.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString().toStdString();
}

std::int32_t CProfile::GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    bool isNumber = false;
    // A missing key reads as empty text, which is no number, and so gives the fallback; "12x" and
    // a number too large for 32 bits do the same.
    const std::int32_t value = ToQString(GetString(section, key)).toInt(&isNumber);
    return isNumber ? value : fallback;
}

void CProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    // QSettings keeps the permissions of the file that it finds.
    std::error_code ignored;
    std::filesystem::create_directories(ConfigFolder(), ignored);
    // Appending nothing makes sure that the file exists with its narrow permissions before
    // QSettings opens it. The temporary QSettings writes the value out when it is destroyed at the
    // end of the statement.
    if (AppendToFile(Path(), {}, FileAccess::OwnerOnly))
        QSettings(ToQString(Path().string()), QSettings::IniFormat)
            .setValue(SettingName(section, key), ToQString(value));
}

void CProfile::WriteInt(std::string_view section, std::string_view key, std::int32_t value) const
{
    WriteString(section, key, std::to_string(value));
}

std::filesystem::path CProfile::Path() const
{
    return ConfigFolder() / (std::string(m_program) + ".conf");
}

} // namespace zenthra
