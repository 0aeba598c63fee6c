#include "setup_tool/factory/reset/parameter_text.h"

#include "setup_tool/factory/records/lines.h"

namespace zenthra {
namespace {

bool IsBankLine(const CText& field)
{
    return field.GetLength() > 1 && field[0] == 'B' && IsAllDigits(field.Mid(1));
}

/// The text of a line from its first parameter or bank on; empty when it has neither.
CText FromFirstEntry(const CText& line)
{
    if (IsBankLine(CText(line).NextField()))
        return line;
    return line.Contains('K') ? line.Mid(line.Find('K')) : CText();
}

bool InBank(const ParameterList& entries)
{
    return !entries.empty() && entries.back().IsBank();
}

void AddLine(ParameterList& entries, CText line)
{
    line.MakeUpper();
    bool continuesLine = false;
    for (CText& field : NonBlankFields(line)) {
        // Only the file's own notes are left out: a bank goes as the file has it.
        if (!InBank(entries) && field.Contains('%'))
            continue;
        if (!InBank(entries) || IsBankLine(field)) {
            entries.push_back({.field = std::move(field)});
            continuesLine = false;
        } else if (std::exchange(continuesLine, true)) {
            entries.back().program.back() += "," + field;
        } else {
            entries.back().program.push_back(std::move(field));
        }
    }
}

} // namespace

bool ParameterEntry::IsBank() const
{
    return IsBankLine(field);
}

CText ParameterEntry::Name() const
{
    CText name = CText(field).SplitAt('=');
    name.Trim();
    return name;
}

CText ParameterEntry::Value() const
{
    CText value = field;
    value.SplitAt('=');
    value.Trim();
    return value;
}

ParameterList ParseParameterText(CText text)
{
    text.Replace(".1", "");
    text.Replace("$", "");

    ParameterList entries;
    for (const CText& line : NonBlankLines(text)) {
        // A header line goes whole, so that a comma in a memo does no harm.
        if (InBank(entries) || !line.StartsWith("%"))
            AddLine(entries, entries.empty() ? FromFirstEntry(line) : line);
    }
    return entries;
}

} // namespace zenthra
