#include "setup_tool/parameters/motor/motor_writes.h"

#include "setup_tool/parameters/motor/replies.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace zenthra {
namespace {

CText SettingLine(ValueId id, int motor, std::int32_t value)
{
    return FormatText("%s.%d=%d\r\n", id.Name(), motor, value);
}

CText SelectLine(int motor)
{
    return FormatText(".%d", motor);
}

CText StoreLine(int motor)
{
    return FormatText("$.%d", motor);
}

CText ProgramSteps(CText program)
{
    program.SplitAt("\r\n");
    program.Trim();
    return program;
}

/// The motor would carry out at once any step that came without a header before it.
CText WithHeader(CText program, const CText& header)
{
    program.Trim();
    const bool hasOne = std::toupper(static_cast<unsigned char>(program[0])) == header[0] &&
                        std::isdigit(static_cast<unsigned char>(program[1])) != 0;
    if (hasOne)
        return program;
    return program.IsEmpty() ? header : header + "\r\n" + program;
}

CText WithEnd(const CText& program, int motor)
{
    return program + "\r\n" + ListingEnd(motor);
}

/// Earlier programs carry no motor number, so each goes in one line with the one that names its motor: a stop
/// from the toolbox for another motor, queued in between, would otherwise turn the program to that motor.
CText Selected(const CText& program, int motor, bool select)
{
    return select ? SelectLine(motor) + "\r\n" + program : program;
}

CText ChangedProgram(const CMotorData& data, ProgramKind kind, const Programs& programs, int index,
                     bool select)
{
    const CText program = WithHeader(programs.texts.at(index),
                                     ProgramHeader(kind, index + 1, data.m_nMotor, data.m_generation));
    return data.m_generation == Generation::Third
               ? program
               : Selected(WithEnd(program, data.m_nMotor), data.m_nMotor, select);
}

void AddChangedPrograms(const CMotorData& data, bool select, std::vector<CText>& lines)
{
    for (int index = 0; index < std::ssize(data.m_banks.texts); ++index) {
        if (data.m_banks.changed)
            lines.push_back(ChangedProgram(data, ProgramKind::Bank, data.m_banks, index, select));
        if (data.m_ladders.changed)
            lines.push_back(ChangedProgram(data, ProgramKind::Ladder, data.m_ladders, index, select));
    }
}

void AddCopiedPrograms(ProgramKind kind, const Programs& programs, int destination, Generation generation,
                       std::vector<CText>& lines)
{
    int number = 0;
    for (const CText& program : programs.texts) {
        CText copy = ProgramHeader(kind, ++number, destination, generation) + "\r\n" + ProgramSteps(program);
        copy.TrimRight();
        lines.push_back(Selected(WithEnd(copy, destination), destination, generation != Generation::Third));
    }
    lines.emplace_back("END\r");
}

bool IsCopied(ValueId id, Generation generation)
{
    return id.table != TableId::V && !id.IsProtected() && HasTable(generation, id.Kind());
}

/// Only what was read, which is never made up.
std::vector<ValueId> CopiedValues(const CMotorData& source)
{
    std::vector<ValueId> copied;
    for (const auto& [id, value] : source.m_values) {
        if (IsCopied(id, source.m_generation))
            copied.push_back(id);
    }
    return copied;
}

/// All that the copy gives the destination: every entry of the source's tables, and whatever else was sent.
std::set<ValueId> ValuesToHold(const CMotorData& source)
{
    const std::vector<ValueId> sent = CopiedValues(source);
    std::set<ValueId> held(sent.begin(), sent.end());
    for (const TableId table : kTables) {
        for (ValueId id{table, 1}; source.m_layout.Holds(id); ++id.entry) {
            if (IsCopied(id, source.m_generation))
                held.insert(id);
        }
    }
    return held;
}

/// The link sends everything in capitals.
bool SameOnWire(CText left, CText right)
{
    left.MakeUpper();
    right.MakeUpper();
    return left == right;
}

/// The destination may have more of them than the source.
template <class Same>
bool BeginsWithAll(const std::vector<CText>& destination, const std::vector<CText>& source, Same same)
{
    return std::ranges::mismatch(source, destination, same).in1 == source.end();
}

} // namespace

std::vector<CText> PendingWrites(const CMotorData& data, const CText& password, int motorsOnLink)
{
    const int motor = data.m_nMotor;
    std::vector<CText> lines;
    if (!password.IsEmpty())
        lines.push_back(FormatText("w.%d=%s", motor, password));
    // Earlier banks carry no motor number, and would go to whichever motor was addressed last.
    AddChangedPrograms(data, data.m_generation == Generation::Earlier && motorsOnLink != 1, lines);
    if (data.m_generation == Generation::Third)
        lines.emplace_back("End\r\n");

    bool store = data.m_banks.changed || data.m_ladders.changed;
    for (const ValueId id : data.m_changed) {
        if (id.IsProtected() ? password.IsEmpty() : !HasTable(data.m_generation, id.Kind()))
            continue;
        lines.push_back(SettingLine(id, motor, data.Value(id)));
        store = store || !id.IsProtected();
    }
    if (store)
        lines.push_back(StoreLine(motor));
    return lines;
}

std::vector<CText> CopyWrites(const CMotorData& source, int destination)
{
    // An earlier program names its motor in its own line.
    std::vector<CText> lines;
    if (source.m_generation == Generation::Third)
        lines.push_back(SelectLine(destination));
    AddCopiedPrograms(ProgramKind::Bank, source.m_banks, destination, source.m_generation, lines);
    if (source.m_generation == Generation::Third)
        AddCopiedPrograms(ProgramKind::Ladder, source.m_ladders, destination, source.m_generation, lines);

    for (const ValueId id : CopiedValues(source))
        lines.push_back(SettingLine(id, destination, source.Value(id)));
    int number = 0;
    for (const CText& variable : source.m_variables)
        lines.push_back(FormatText("V%d.%d=%s", ++number, destination, variable));

    lines.push_back(StoreLine(destination));
    // Named, so that a stop from the toolbox in between cannot leave the destination unlocked.
    lines.push_back(FormatText("w.%d=0", destination));
    return lines;
}

bool HoldsCopy(const CMotorData& destination, const CMotorData& source)
{
    // A value that either of them did not give is not known to be the same, whatever it would read as.
    const auto sameValue = [&](ValueId id) {
        const auto held = destination.m_values.find(id);
        const auto sent = source.m_values.find(id);
        return held != destination.m_values.end() && sent != source.m_values.end() &&
               held->second == sent->second;
    };
    const auto sameProgram = [](const CText& left, const CText& right) {
        return SameOnWire(ProgramSteps(left), ProgramSteps(right));
    };
    return std::ranges::all_of(ValuesToHold(source), sameValue) &&
           BeginsWithAll(destination.m_banks.texts, source.m_banks.texts, sameProgram) &&
           BeginsWithAll(destination.m_ladders.texts, source.m_ladders.texts, sameProgram) &&
           BeginsWithAll(destination.m_variables, source.m_variables, SameOnWire);
}

} // namespace zenthra
