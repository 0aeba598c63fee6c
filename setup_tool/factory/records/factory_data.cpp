#include "setup_tool/factory/records/factory_data.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prompt.h"
#include "setup_tool/factory/records/k_file.h"
#include "setup_tool/factory/records/lines.h"
#include "setup_tool/factory/records/serial_number.h"
#include "setup_tool/resources/strings/factory.h"

#include <algorithm>
#include <cstdlib>

namespace zenthra {
namespace {

constexpr const char* kDeviceInfoFile = "DeviceInfo.ini";
constexpr const char* kDeviceRecordFile = "DeviceRecord.ini";
constexpr const char* kRememberedFieldsFile = "ZenthraSetting.ini";

struct RememberedKey {
    const char* name;
    CText RememberedFields::*field;
};

constexpr RememberedKey kRememberedKeys[] = {
    {"motorType", &RememberedFields::motorType},     {"interfaceType", &RememberedFields::interfaceType},
    {"productName", &RememberedFields::productName}, {"productionDate", &RememberedFields::productionDate},
    {"password", &RememberedFields::password},       {"passwordAgent", &RememberedFields::passwordAgent},
    {"UserID", &RememberedFields::UserID},           {"OverWrite", &RememberedFields::OverWrite},
};

/// A line of one of the three files, with blanks for commas and without "=".
CText AsValues(std::string_view line)
{
    CText values(line);
    values.Replace(",", " ");
    values.Replace("=", "");
    values.Trim();
    return values;
}

std::string ReadDataFile(const char* name)
{
    const auto path = FindFile(name);
    return path ? ReadTextFile(*path).value_or("") : "";
}

std::vector<CText> ReadValueLines(const char* name)
{
    std::vector<CText> lines = NonBlankLines(ReadDataFile(name));
    std::ranges::for_each(lines, [](CText& line) { line = AsValues(line); });
    std::erase_if(lines, [](const CText& line) { return line.IsEmpty(); });
    return lines;
}

/// Behind the end of the line that begins at `start`, whether CR LF, CR or LF ends it.
std::size_t BehindLine(std::string_view text, std::size_t start)
{
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    return end + (text.substr(end, 2) == "\r\n" ? 2 : end < text.size() ? 1 : 0);
}

/// A first line that holds "No" is no record, but says how many of the following lines count. The rest of
/// the file is none of the program's business, and goes back into it as it stands.
RecordFile ReadRecordFile(const char* name)
{
    const std::string text = ReadDataFile(name);
    const std::string_view rest = text;
    RecordFile file;
    std::optional<std::int32_t> counted;
    std::size_t start = 0;
    while (start < rest.size() && std::ssize(file.records) < counted.value_or(INT32_MAX)) {
        const std::size_t end = BehindLine(rest, start);
        const std::string_view line = rest.substr(start, end - start);
        start = end;
        CText values = AsValues(line);
        if (values.IsEmpty())
            continue;
        if (file.records.empty() && !counted && values.Contains("No")) {
            file.header = line;
            values.SplitAt("No");
            values.Trim();
            counted = std::max(values.ToLong(), 0);
        } else {
            file.records.push_back(std::move(values));
        }
    }
    if (counted)
        file.unread = rest.substr(start);
    return file;
}

CText TakeWord(CText& line)
{
    line.TrimLeft();
    return line.SplitAt(' ');
}

bool SaveOrReport(const char* name, const CText& text, FileAccess access)
{
    const bool saved = ReplaceFile(DataPath(name), text, access);
    if (!saved)
        ShowMessage(FormatString(IDS_FACTORY_FILE_NOT_SAVED, name), {}, Icon::Stop);
    return saved;
}

template <class Records>
auto* FindDeviceRecord(Records& records, const CText& name)
{
    const auto found = std::ranges::find_if(
        records, [&](const CDeviceRecord& record) { return name.Contains(record.name); });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

bool CounterRange::IsCounterInRange() const
{
    const int value = std::atoi(counter.CStr());
    return std::atoi(starting.CStr()) <= value && value < std::atoi(ending.CStr());
}

void CounterRange::AdvanceCounter()
{
    counter = PaddedCounter(CText(std::atoi(counter.CStr()) + 1));
}

bool CFactoryData::LoadDeviceInfo()
{
    std::vector<CText> lines = ReadRecordFile(kDeviceInfoFile).records;
    if (lines.empty()) {
        ShowMessage(LoadString(IDS_NO_DEVICE_INFO));
        return false;
    }
    m_deviceInfo.clear();
    for (CText& line : lines)
        m_deviceInfo.push_back({.code = line.SplitAt(' '), .number = line.SplitAt(' ')});
    return true;
}

bool CFactoryData::LoadDeviceRecords()
{
    RecordFile file = ReadRecordFile(kDeviceRecordFile);
    if (file.records.empty()) {
        ShowMessage(LoadString(IDS_NO_DEVICE_RECORDS));
        return false;
    }
    m_deviceRecords.clear();
    for (CText& line : file.records) {
        m_deviceRecords.push_back(
            {.name = TakeWord(line),
             .range = {.counter = TakeWord(line), .ending = TakeWord(line), .starting = TakeWord(line)}});
    }
    m_recordFile = std::move(file);
    return true;
}

void CFactoryData::LoadSettings()
{
    std::vector<CText> lines = ReadValueLines(kRememberedFieldsFile);
    if (lines.empty())
        return;
    lines.resize(std::size(kRememberedKeys));
    auto line = lines.begin();
    for (const RememberedKey& key : kRememberedKeys) {
        line->SplitAt(key.name);
        line->Trim();
        m_settings.*key.field = *line++;
    }
}

bool CFactoryData::ListKFiles()
{
    m_kFileNames = KFileNames();
    std::erase_if(m_kFileNames, [this](const CText& name) { return DeviceTypeNumber(name) == -1; });
    return !m_kFileNames.empty();
}

bool CFactoryData::SaveDeviceRecords() const
{
    // A file that could not be read is not replaced by an empty one.
    if (m_deviceRecords.empty())
        return true;
    CText text = m_recordFile.header;
    if (!text.IsEmpty() && !text.EndsWith("\n") && !text.EndsWith("\r"))
        text += "\r\n";
    for (const auto& [name, range] : m_deviceRecords)
        text += FormatText("%s =  %s, %s, %s\r\n", name, range.counter, range.ending, range.starting);
    return SaveOrReport(kDeviceRecordFile, text + m_recordFile.unread, FileAccess::Usual);
}

bool CFactoryData::SaveSettings() const
{
    CText text;
    for (const RememberedKey& key : kRememberedKeys)
        text += FormatText("%s =  %s\r\n", key.name, m_settings.*key.field);
    const bool saved = SaveOrReport(kRememberedFieldsFile, text, FileAccess::OwnerOnly);
    return SaveDeviceRecords() && saved;
}

std::int32_t CFactoryData::DeviceTypeNumber(const CText& name) const
{
    const CDeviceInfoRecord* type = FindDeviceType(name);
    return type ? type->number.ToInt() : -1;
}

CText CFactoryData::DeviceCodeIn(const CText& text) const
{
    const CDeviceInfoRecord* type = FindDeviceType(text);
    return type ? type->code : CText();
}

CounterRange CFactoryData::GetDeviceRecord(const CText& name) const
{
    const CDeviceRecord* record = FindDeviceRecord(m_deviceRecords, name);
    return record ? record->range : CounterRange();
}

bool CFactoryData::SetDeviceRecord(const CText& name, const CounterRange& range)
{
    CDeviceRecord* record = FindDeviceRecord(m_deviceRecords, name);
    // An empty value would make the others change places in the file.
    if (!record || range.counter.IsEmpty() || range.ending.IsEmpty() || range.starting.IsEmpty())
        return false;
    record->range = range;
    return true;
}

const CDeviceInfoRecord* CFactoryData::FindDeviceType(const CText& text) const
{
    const auto found = std::ranges::find_if(
        m_deviceInfo, [&](const CDeviceInfoRecord& type) { return text.Contains(type.code); });
    return found == m_deviceInfo.end() ? nullptr : &*found;
}

} // namespace zenthra
