#include "setup_tool/factory/reset/parameter_text.h"

#include "setup_tool/factory/records/lines.h"

namespace zenthra {
namespace {

bool IsBankLine(const CText& field)
{
    return field.GetLength() > 1 && field[0] == 'B' && IsAllDigits(field.Mid(1));
}

/// A line that starts with "%" goes whole, so that a comma in a memo does no harm.
std::vector<CText> FieldsOutsideHeader(const CText& text)
{
    std::vector<CText> fields;
    for (const CText& line : NonBlankLines(text)) {
        if (line.StartsWith("%"))
            continue;
        for (CText& field : NonBlankFields(line)) {
            if (!field.Contains('%'))
                fields.push_back(std::move(field));
        }
    }
    return fields;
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
    for (CText& field : FieldsOutsideHeader(text)) {
        if (entries.empty() && !IsBankLine(field)) {
            if (!field.Contains('K'))
                continue;
            field = field.Mid(field.Find('K'));
        }
        field.MakeUpper();
        if (!entries.empty() && entries.back().IsBank() && !IsBankLine(field))
            entries.back().program.push_back(std::move(field));
        else
            entries.push_back({.field = std::move(field)});
    }
    return entries;
}

} // namespace zenthra
