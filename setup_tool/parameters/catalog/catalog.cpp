#include "setup_tool/parameters/catalog/catalog.h"

namespace zenthra {

CText CKParamInfo::Option(int index) const
{
    return index >= 0 && index < std::ssize(m_options) ? m_options[index] : CText();
}

CKParamCatalog::CKParamCatalog() : m_records(kRecords)
{
    for (int number = 1; number < kRecords; ++number) {
        m_records[number].m_strDescription = FormatText("K%d", number);
        m_records[number].m_strUnit = "N/A";
    }
}

const CKParamInfo& CKParamCatalog::Find(const CText& name) const
{
    if (name == "S0")
        return m_recS0;
    if (name == "R0")
        return m_recR0;
    const std::int64_t number =
        std::int64_t{name.Mid(1).ToLong()} + (name.Contains('H') ? kFirstGainRecord : 0);
    return m_records[number > 0 && number < kRecords ? number : 0];
}

} // namespace zenthra
