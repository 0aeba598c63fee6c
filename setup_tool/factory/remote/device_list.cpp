#include "setup_tool/factory/remote/device_list.h"

#include "platform/folders.h"
#include "setup_tool/shell/files/ini_file.h"

#include <algorithm>

namespace zenthra {

CDeviceList::CDeviceList()
{
    constexpr std::string_view kSection = "Device ID";
    // A key says how long the list is to be, so a stray one must not be believed either.
    constexpr std::int32_t kMostDevices = 65536;

    CIniFile file;
    file.Load(FindFile("Ombx.ini").value_or(""));
    const std::int32_t total = std::min(file.GetInt(kSection, "TotalDevice").value_or(0), kMostDevices);
    for (const CText& key : file.Keys(kSection)) {
        const std::int32_t index = key.ToInt();
        if (index < 0 || index >= total || CText(index) != key)
            continue;
        if (index >= std::ssize(m_ids))
            m_ids.resize(index + 1);
        m_ids[index] = file.GetString(kSection, key).value_or("");
    }
}

} // namespace zenthra
