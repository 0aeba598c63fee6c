#include "setup_tool/shell/link/motor_identity.h"

namespace zenthra {

std::optional<CText> VersionInIdentification(CText reply)
{
    if (!reply.Contains("SV"))
        return std::nullopt;
    reply.SplitAt("SV");
    // A line that was cut would give a shorter version, and that can stand on the other line's list.
    if (!reply.Contains('\r'))
        return std::nullopt;
    CText field = reply.SplitAt('\r');
    field.SplitAt('=');
    return field.SplitAt('_');
}

CText VersionInPowerOnText(CText text)
{
    text.SplitAt('v');
    // An announcement that was still arriving would give a shorter version.
    if (!text.Contains(' ') && !text.Contains('\r'))
        return "";
    const std::string version = text.SplitAt(' ').Str();
    const std::size_t lastDot = version.rfind('.');
    return lastDot == std::string::npos ? "" : version.substr(0, lastDot);
}

bool IsOfVendorLine(CText reply, const CText& version, const CText& vendorVersions)
{
    reply.MakeUpper();
    return reply.Contains("VELKORA") || (!version.IsEmpty() && vendorVersions.Contains(version));
}

const char* EchoQuery(bool vendorMotor)
{
    return vendorMotor ? "K14.1" : "K23.1";
}

bool IsEchoOn(CText reply, bool vendorMotor)
{
    constexpr std::int32_t kEchoOffBit = 8;
    const std::int32_t value = reply.ExtractValue("=").ToInt();
    return (vendorMotor ? value : value & kEchoOffBit) == 0;
}

} // namespace zenthra
