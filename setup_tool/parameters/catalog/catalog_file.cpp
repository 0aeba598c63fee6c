#include "setup_tool/parameters/catalog/catalog_file.h"

#include "platform/folders.h"
#include "setup_tool/resources/strings/parameters.h"
#include "setup_tool/shell/files/text_file.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr int kMostOptions = 100;
constexpr std::size_t kMostComplaints = 3;

CText InCapitals(CText text)
{
    text.MakeUpper();
    return text;
}

/// Hands out the lines of a catalogue file, without the empty ones and without the blanks around them.
class CCatalogLines {
public:
    explicit CCatalogLines(std::string_view contents) : m_rest(contents) { SkipWhiteSpace(); }

    bool AtEnd() const { return m_rest.empty(); }

    CText Text()
    {
        const std::size_t length = std::min(m_rest.find('\n'), m_rest.size());
        CText line = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        SkipWhiteSpace();
        line.TrimRight();
        return line;
    }

    std::int32_t Number() { return Text().DecimalToInt(); }

private:
    void SkipWhiteSpace()
    {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r\n\v\f"), m_rest.size()));
    }

    std::string_view m_rest;
};

CKParamInfo* RecordNamed(CKParamCatalog& catalog, const CText& name)
{
    if (name.Contains("S0"))
        return &catalog.m_recS0;
    if (name.Contains("R0"))
        return &catalog.m_recR0;
    const int number = name.DecimalToInt();
    return number >= 0 && number < CKParamCatalog::kRecords ? &catalog.m_records[number] : nullptr;
}

bool ReadOptions(CCatalogLines& lines, CKParamInfo& record)
{
    const int count = lines.Number();
    if (count < 0 || count > kMostOptions)
        return false;
    record.m_bHasOptions = count > 0;
    record.m_options.resize(count);
    for (CText& option : record.m_options)
        option = lines.Text();
    return true;
}

bool ReadHelpToEnd(CCatalogLines& lines, CKParamInfo& record)
{
    record.m_strHelp = lines.Text();
    while (!lines.AtEnd()) {
        const CText line = InCapitals(lines.Text());
        if (line.Contains("END"))
            return true;
        record.m_strHelp += line;
    }
    return false;
}

/// False for a malformed record, which changes nothing: a record cut short would otherwise give the
/// parameter a range or unit that the file never held. What it leaves unread makes the next one malformed
/// too, which skips it.
bool ReadRecord(CCatalogLines& lines, CKParamCatalog& catalog)
{
    if (!InCapitals(lines.Text()).Contains("BEGIN")) {
        while (!lines.AtEnd() && !lines.Text().Contains("END")) {
        }
        return false;
    }
    CKParamInfo* record = RecordNamed(catalog, lines.Text());
    if (!record)
        return true;
    CKParamInfo read = *record;
    read.m_strDescription = lines.Text();
    read.m_nMin = lines.Number();
    read.m_nMax = lines.Number();
    read.m_nExtra = lines.Number();
    read.m_strUnit = lines.Text();
    if (!ReadOptions(lines, read) || !ReadHelpToEnd(lines, read))
        return false;
    *record = std::move(read);
    return true;
}

bool IsMarkedUnknown(const CText& version, CText familyVersions)
{
    return InCapitals(familyVersions.ExtractField(version)).Contains("UNKNOWN");
}

} // namespace

std::vector<int> CKParamCatalog::ReadRecords(const CText& contents)
{
    CCatalogLines lines(contents);
    m_nCount = std::max(lines.Number(), 0);
    if (m_nCount == 0)
        return {0};

    std::vector<int> malformed;
    for (int position = 0; position < m_nCount; ++position) {
        if (ReadRecord(lines, *this))
            continue;
        malformed.push_back(position);
        if (lines.AtEnd())
            break;
    }
    return malformed;
}

CText CatalogFileName(const CText& version, const CText& familyVersions, const CText& language)
{
    CText digits = IsMarkedUnknown(version, familyVersions) ? CText() : version;
    digits.Replace(".", "");
    return FormatText(language == "English" ? "MotorBrowser_EN%s.ini" : "MotorBrowser%s.ini", digits);
}

LoadedCatalog LoadCatalogFile(const CText& name)
{
    LoadedCatalog loaded;
    const auto path = IsPlainFileName(name) ? FindFile(name) : std::nullopt;
    CTextFile file;
    if (!path || !file.ReadAll(*path)) {
        loaded.complaints.push_back(DataFolder().string() + "/" + name + LoadString(IDS_CATALOG_NOT_FOUND));
        return loaded;
    }
    for (const int position : loaded.catalog.ReadRecords(file.m_strText)) {
        if (loaded.complaints.size() < kMostComplaints)
            loaded.complaints.push_back(FormatString(IDS_CATALOG_RECORD_WRONG, position));
    }
    return loaded;
}

} // namespace zenthra
