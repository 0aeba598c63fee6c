#include "motor_sizing/model/actuator_list.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <algorithm>
#include <strings.h>

namespace zenthra {
namespace {

constexpr std::string_view kPresetsFile = "actuator.txt";

bool InOrder(const CActuatorRecord& left, const CActuatorRecord& right)
{
    return strcasecmp(left.Name().c_str(), right.Name().c_str()) < 0;
}

} // namespace

std::filesystem::path CActuatorList::Path()
{
    return DataPath(kPresetsFile);
}

bool CActuatorList::Load()
{
    const std::optional<std::filesystem::path> file = FindFile(kPresetsFile);
    const std::optional<std::string> text = file ? ReadTextFile(*file) : std::nullopt;
    m_fileUnreadable = file && !text;
    m_records.clear();
    m_loaded.clear();

    // Should this fail, so will the Save() that matters, and that one is reported.
    if (!file)
        static_cast<void>(Save());
    if (text)
        AddLines(*text);
    else
        Add(CActuatorRecord({.actuatorName = std::string(kDefaultActuatorName)}));
    CActuatorList loaded;
    loaded.AddLines(text.value_or(""));
    m_loaded = std::move(loaded.m_records);
    return !m_fileUnreadable;
}

void CActuatorList::AddLines(std::string_view text)
{
    for (SavedLine& line : LinesOf(text))
        Add(std::move(line.record));
}

bool CActuatorList::Save() const
{
    if (m_fileUnreadable)
        return false;
    const CFileLock lock(Path());
    if (!lock)
        return false;
    const std::optional<std::filesystem::path> file = FindFile(kPresetsFile);
    const std::optional<std::string> text = file ? ReadTextFile(*file) : std::string();
    if (!text)
        return false;
    std::vector<SavedLine> saved = LinesOf(*text);
    ChangeAsHere(saved);
    std::string changed;
    for (const SavedLine& line : saved)
        changed += line.text;
    return (file && changed == *text) || ReplaceFile(Path(), changed);
}

std::vector<CActuatorList::SavedLine> CActuatorList::LinesOf(std::string_view text)
{
    std::vector<SavedLine> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.find_first_not_of(" \t") != std::string_view::npos)
            InsertSorted(lines, {CActuatorRecord::FromLine(line), std::string(line) + "\r\n"});
    }
    return lines;
}

void CActuatorList::InsertSorted(std::vector<SavedLine>& lines, SavedLine line)
{
    const auto place =
        std::upper_bound(lines.begin(), lines.end(), line, [](const auto& left, const auto& right) {
            return InOrder(left.record, right.record);
        });
    lines.insert(place, std::move(line));
}

void CActuatorList::ChangeAsHere(std::vector<SavedLine>& saved) const
{
    // A line that this list has not changed stays as it stands: written by hand it may hold more decimals
    // than a record writes, or be no record at all.
    const auto sameName = [](const CActuatorRecord& left, const CActuatorRecord& right) {
        return strcasecmp(left.Name().c_str(), right.Name().c_str()) == 0;
    };
    for (const CActuatorRecord& loaded : m_loaded) {
        if (std::ranges::find(m_records, loaded.Name(), &CActuatorRecord::Name) == m_records.end())
            std::erase_if(saved, [&](const SavedLine& line) { return line.record.Name() == loaded.Name(); });
    }
    for (const CActuatorRecord& record : m_records) {
        std::string line = record.ToLine();
        const bool changed = std::ranges::none_of(
            m_loaded, [&](const CActuatorRecord& loaded) { return loaded.ToLine() == line; });
        if (!changed)
            continue;
        // An update may change the case of the name.
        std::erase_if(saved, [&](const SavedLine& other) { return sameName(other.record, record); });
        InsertSorted(saved, {record, std::move(line)});
    }
}

std::optional<int> CActuatorList::Find(const std::string& name, int selected) const
{
    if (selected >= 0 && selected < std::ssize(m_records) && m_records[selected].Name() == name)
        return selected;
    const auto [first, last] = std::equal_range(m_records.begin(), m_records.end(),
                                                CActuatorRecord({.actuatorName = name}), InOrder);
    if (first == last)
        return std::nullopt;
    const auto exact = std::ranges::find(first, last, name, &CActuatorRecord::Name);
    return static_cast<int>((exact == last ? first : exact) - m_records.begin());
}

int CActuatorList::Add(CActuatorRecord record)
{
    const auto place = std::upper_bound(m_records.begin(), m_records.end(), record, InOrder);
    const auto position = static_cast<int>(place - m_records.begin());
    m_records.insert(place, std::move(record));
    return position;
}

} // namespace zenthra
