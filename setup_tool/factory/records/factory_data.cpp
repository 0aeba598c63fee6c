#include "setup_tool/factory/records/factory_data.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prompt.h"
#include "setup_tool/factory/records/k_file.h"
#include "setup_tool/factory/records/lines.h"
#include "setup_tool/factory/records/serial_number.h"
#include "setup_tool/resources/strings/factory.h"

#include <algorithm>
#include <array>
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

/// A line of one of the three files, with blanks for commas and "=".
CText AsValues(std::string_view line)
{
    CText values(line);
    values.Replace(",", " ");
    values.Replace("=", " ");
    values.Trim();
    return values;
}

std::string ReadDataFile(const char* name)
{
    const auto path = FindFile(name);
    return path ? ReadTextFile(*path).value_or("") : "";
}

/// A first line that holds "No" is no record, but says how many of the following lines count. The rest of
/// the file is none of the program's business, and goes back into it as it stands.
RecordFile ReadRecordFile(const char* name)
{
    RecordFile file{.lines = LinesWithEnds(ReadDataFile(name))};
    std::optional<std::int32_t> counted;
    for (const CText& line : file.lines) {
        CText values = AsValues(line);
        if (values.IsEmpty() || std::ssize(file.records) >= counted.value_or(INT32_MAX))
            continue;
        if (file.records.empty() && !counted && values.Contains("No")) {
            values.SplitAt("No");
            values.Trim();
            counted = std::max(values.ToLong(), 0);
        } else {
            file.records.push_back(
                {.line = static_cast<std::size_t>(&line - file.lines.data()), .values = std::move(values)});
        }
    }
    return file;
}

CText TakeWord(CText& line)
{
    line.TrimLeft();
    return line.SplitAt(' ');
}

template <class Names, class Name>
bool Holds(const Names& names, const Name& name)
{
    return std::ranges::find(names, name) != std::ranges::end(names);
}

bool ReportNotSaved(const char* name)
{
    ShowMessage(FormatString(IDS_FACTORY_FILE_NOT_SAVED, name), {}, Icon::Stop);
    return false;
}

bool SaveOrReport(const char* name, const CText& text, FileAccess access)
{
    return ReplaceFile(DataPath(name), text, access) || ReportNotSaved(name);
}

std::vector<CDeviceRecord> DeviceRecordsOf(const RecordFile& file)
{
    std::vector<CDeviceRecord> records;
    for (const RecordFile::Record& each : file.records) {
        CText line = each.values;
        records.push_back(
            {.name = TakeWord(line),
             .range = {.counter = TakeWord(line), .ending = TakeWord(line), .starting = TakeWord(line)}});
    }
    return records;
}

CText DeviceRecordLine(const CDeviceRecord& record)
{
    return FormatText("%s =  %s, %s, %s\r\n", record.name, record.range.counter, record.range.ending,
                      record.range.starting);
}

/// A product ID goes into K13.
std::optional<std::int32_t> ProductId(const CText& number)
{
    constexpr std::int32_t kHighestProductId = 32767;
    constexpr int kMostDigits = 5;
    if (number.IsEmpty() || number.GetLength() > kMostDigits || !IsAllDigits(number))
        return std::nullopt;
    const std::int32_t value = number.ToInt();
    return value >= 1 && value <= kHighestProductId ? std::optional(value) : std::nullopt;
}

/// Counter, range end and initial value as the counter fields take them, a range end one past the last.
bool HoldsCounters(const CounterRange& range)
{
    return std::ranges::all_of(
        std::array{range.counter, range.ending, range.starting}, [](const CText& value) {
            return !value.IsEmpty() && value.GetLength() <= kCounterDigits + 1 && IsAllDigits(value);
        });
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

/// A product ID that a reset would write into K13 unchosen refuses the whole file.
bool CFactoryData::LoadDeviceInfo()
{
    const RecordFile file = ReadRecordFile(kDeviceInfoFile);
    if (file.records.empty()) {
        ShowMessage(LoadString(IDS_NO_DEVICE_INFO));
        return false;
    }
    std::vector<CDeviceInfoRecord> types;
    for (const auto& [line, values] : file.records) {
        CText rest = values;
        CDeviceInfoRecord type{.code = TakeWord(rest), .number = TakeWord(rest)};
        if (!ProductId(type.number)) {
            CText shown = file.lines[line];
            shown.Trim();
            ShowMessage(FormatString(IDS_BAD_PRODUCT_ID, kDeviceInfoFile, static_cast<int>(line + 1), shown),
                        {}, Icon::Stop);
            return false;
        }
        types.push_back(std::move(type));
    }
    m_deviceInfo = std::move(types);
    return true;
}

bool CFactoryData::LoadDeviceRecords()
{
    const RecordFile file = ReadRecordFile(kDeviceRecordFile);
    if (file.records.empty()) {
        ShowMessage(LoadString(IDS_NO_DEVICE_RECORDS));
        return false;
    }
    m_deviceRecords = DeviceRecordsOf(file);
    m_readRecords = m_deviceRecords;
    m_changedRecords.clear();
    return true;
}

/// By its keys, so that a line that is missing shifts no value into the place of another. A line that names
/// no key, or one a second time, is no line of this file, and then none is trusted.
void CFactoryData::LoadSettings()
{
    const std::vector<CText> lines = LinesWithEnds(ReadDataFile(kRememberedFieldsFile));
    RememberedFields fields;
    std::vector<std::string_view> seen;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        CText value = AsValues(lines[index]);
        if (value.IsEmpty())
            continue;
        const CText key = TakeWord(value);
        value.Trim();
        const auto known = std::ranges::find_if(
            kRememberedKeys, [&](const RememberedKey& candidate) { return key == candidate.name; });
        if (known == std::end(kRememberedKeys) || Holds(seen, std::string_view(known->name))) {
            CText shown = lines[index];
            shown.Trim();
            ShowMessage(FormatString(IDS_BAD_SETTINGS_LINE, kRememberedFieldsFile,
                                     static_cast<int>(index + 1), shown),
                        {}, Icon::Warning);
            return;
        }
        seen.push_back(known->name);
        fields.*known->field = std::move(value);
    }
    m_settings = std::move(fields);
}

bool CFactoryData::ListKFiles()
{
    m_kFileNames = KFileNames();
    std::erase_if(m_kFileNames, [this](const CText& name) { return DeviceTypeNumber(name) == -1; });
    return !m_kFileNames.empty();
}

bool CFactoryData::SaveDeviceRecords()
{
    if (m_changedRecords.empty())
        return true;
    const CFileLock lock(DataPath(kDeviceRecordFile));
    return (lock && WriteDeviceRecords(ReadRecordFile(kDeviceRecordFile))) ||
           ReportNotSaved(kDeviceRecordFile);
}

/// Another instance may have changed the other records, or the counters of these, since they were read.
bool CFactoryData::WriteDeviceRecords(const RecordFile& file)
{
    std::vector<CDeviceRecord> onFile = DeviceRecordsOf(file);
    std::vector<CText> lines = file.lines;
    std::size_t written = 0;
    for (std::size_t index = 0; index < onFile.size(); ++index) {
        const auto changed = std::ranges::find(m_changedRecords, onFile[index].name);
        const CDeviceRecord* mine = FindDeviceRecord(m_deviceRecords, onFile[index].name);
        if (changed == m_changedRecords.end() || !mine || mine->name != onFile[index].name)
            continue;
        onFile[index].range = Merged(*mine, onFile[index].range);
        lines[file.records[index].line] = DeviceRecordLine(onFile[index]);
        ++written;
    }
    // Records are never added, and one that has gone from the file cannot keep its counter.
    if (written < m_changedRecords.size())
        return false;
    // A last line without its end would run into the record that follows it.
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
        if (!EndsLine(lines[index]))
            lines[index] += "\r\n";
    }
    CText text;
    for (const CText& line : lines)
        text += line;
    if (!ReplaceFile(DataPath(kDeviceRecordFile), text, FileAccess::Usual))
        return false;
    m_deviceRecords = onFile;
    m_readRecords = std::move(onFile);
    m_changedRecords.clear();
    return true;
}

CounterRange CFactoryData::Merged(const CDeviceRecord& mine, const CounterRange& onFile) const
{
    const auto read = std::ranges::find(m_readRecords, mine.name, &CDeviceRecord::name);
    if (read == m_readRecords.end())
        return mine.range;
    CounterRange merged = onFile;
    for (CText CounterRange::*value :
         {&CounterRange::counter, &CounterRange::ending, &CounterRange::starting}) {
        if (mine.range.*value != read->range.*value)
            merged.*value = mine.range.*value;
    }
    return merged;
}

CounterTaken CFactoryData::TakeCounter(const CText& name, const CText& date, CText& wanted)
{
    const CDeviceRecord* mine = FindDeviceRecord(m_deviceRecords, name);
    // A K file without a record has no range to take a counter from.
    if (!mine)
        return CounterTaken::BeyondRange;
    const CFileLock lock(DataPath(kDeviceRecordFile));
    const RecordFile file = lock ? ReadRecordFile(kDeviceRecordFile) : RecordFile();
    const std::vector<CDeviceRecord> onFile = DeviceRecordsOf(file);
    const auto theirs = std::ranges::find(onFile, mine->name, &CDeviceRecord::name);
    if (theirs == onFile.end()) {
        ReportNotSaved(kDeviceRecordFile);
        return CounterTaken::NotSaved;
    }
    // A hand edit would otherwise put a serial number into the motor that no range holds.
    if (!HoldsCounters(theirs->range)) {
        const std::size_t line = file.records[static_cast<std::size_t>(theirs - onFile.begin())].line;
        CText shown = file.lines[line];
        shown.Trim();
        ShowMessage(FormatString(IDS_BAD_DEVICE_RECORD, kDeviceRecordFile, static_cast<int>(line + 1), shown),
                    {}, Icon::Stop);
        return CounterTaken::NotSaved;
    }

    // Another instance may have used counters of the range meanwhile.
    CounterRange range = Holds(m_changedRecords, mine->name) ? Merged(*mine, theirs->range) : theirs->range;
    if (std::atoi(theirs->range.counter.CStr()) > std::atoi(wanted.CStr()))
        wanted = theirs->range.counter;
    range.counter = wanted;
    if (!range.IsCounterInRange() || std::atoi(range.counter.CStr()) > HighestCounter(date))
        return CounterTaken::BeyondRange;
    range.AdvanceCounter();
    MarkChanged(mine->name, range);
    if (!WriteDeviceRecords(file)) {
        ReportNotSaved(kDeviceRecordFile);
        return CounterTaken::NotSaved;
    }
    return CounterTaken::Taken;
}

void CFactoryData::ReturnCounter(const CText& name, const CText& counter)
{
    const CFileLock lock(DataPath(kDeviceRecordFile));
    const CDeviceRecord* mine = FindDeviceRecord(m_deviceRecords, name);
    if (!lock || !mine)
        return;
    const RecordFile file = ReadRecordFile(kDeviceRecordFile);
    const std::vector<CDeviceRecord> onFile = DeviceRecordsOf(file);
    const auto theirs = std::ranges::find(onFile, mine->name, &CDeviceRecord::name);
    if (theirs == onFile.end() || std::atoi(theirs->range.counter.CStr()) != std::atoi(counter.CStr()) + 1)
        return;
    CounterRange range = theirs->range;
    range.counter = counter;
    MarkChanged(mine->name, range);
    // A number that cannot be given back is only lost, never handed out twice.
    WriteDeviceRecords(file);
}

bool CFactoryData::SaveSettings()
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
    // Only what changes here is saved over what another instance may have saved meanwhile.
    if (record->range != range && !Holds(m_changedRecords, record->name))
        m_changedRecords.push_back(record->name);
    record->range = range;
    return true;
}

void CFactoryData::MarkChanged(const CText& name, const CounterRange& range)
{
    SetDeviceRecord(name, range);
    if (!Holds(m_changedRecords, name))
        m_changedRecords.push_back(name);
}

const CDeviceInfoRecord* CFactoryData::FindDeviceType(const CText& text) const
{
    const auto found = std::ranges::find_if(
        m_deviceInfo, [&](const CDeviceInfoRecord& type) { return text.Contains(type.code); });
    return found == m_deviceInfo.end() ? nullptr : &*found;
}

} // namespace zenthra
