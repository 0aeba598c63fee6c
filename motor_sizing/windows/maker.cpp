/*
 * Reads the maker's name and web address from the settings at each call, and opens that address on
 * request.
 */
#include "motor_sizing/windows/maker.h"

#include "platform/qt/convert.h"
#include "platform/qt/profile.h"

#include <QDesktopServices>
#include <QUrl>

namespace zenthra {

Maker ConfiguredMaker()
{
    constexpr CProfile kProfile("Parvex");
    return {.name = kProfile.GetString("Settings", "MakerName", "Velkora"),
            .webAddress = kProfile.GetString("Settings", "MakerWebAddress", "https://www.velkora.example")};
}

void OpenMakerWebSite()
{
    // fromUserInput also takes an address typed without its scheme.
    QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(ConfiguredMaker().webAddress)));
}

} // namespace zenthra
