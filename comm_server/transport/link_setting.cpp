#include "comm_server/transport/link_setting.h"

namespace zenthra {
namespace {

/// Cuts "key = value" off the front of a text, with all that stands before it, and returns the value.
CText TakeSettingValue(CText& text, std::string_view key)
{
    text.SplitAt(key);
    text.SplitAt('=');
    text.Trim();
    return text.SplitAt(' ');
}

} // namespace

CLinkSetting::CLinkSetting(CText text) : m_text(std::move(text))
{
    m_text.MakeUpper();
    m_text.Replace(",", " ");
    m_text.Trim();
}

CText CLinkSetting::Value(std::string_view key) const
{
    CText text = m_text;
    return TakeSettingValue(text, key);
}

std::optional<int> CLinkSetting::SerialPort() const
{
    const CText number = CText(m_text).SplitAt(' ').Mid(3);
    if (!m_text.StartsWith("COM") || !number.IsNumber())
        return std::nullopt;
    return number.ToInt();
}

CLinkSetting CLinkSetting::OnSerialPort(int number) const
{
    CText options = m_text;
    if (options.StartsWith("COM"))
        options.SplitAt(' ');
    const CText ahead = CText(options).SplitAt("SERVERID");
    TakeSettingValue(options, "SERVERID");
    return CLinkSetting(FormatText("COM%d %s%s", number, ahead, options));
}

} // namespace zenthra
