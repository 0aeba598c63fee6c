#include "comm_server/protocol/ztl_checker.h"

#include "interfaces/comm_port.h"

#include <iterator>

namespace zenthra {
namespace {

using Complaints = CZTLChecker::Complaints;

struct Range {
    std::int32_t lower;
    std::int32_t upper;

    bool Holds(std::int32_t value) const { return value >= lower && value <= upper; }
};

constexpr Range kAny{INT32_MIN, INT32_MAX};
constexpr Range kWord{-32767, 32767};

// clang-format off
constexpr Range kParameterLimits[] = {
    /* K0  */ {1, INT32_MAX}, kAny,       {1, 32767}, {500, 4000}, {0, 512},
    /* K5  */ {0, 2048},      {0, 2048},  kWord,      {0, 2000},   {250, 4096},
    /* K10 */ {1, 30},        {0, 255},   {1, 15},    {1, 32767},  {0, 999},
    /* K15 */ kWord,          {0, 3},     {10, 100},  {0, 100},    {1, 32767},
    /* K20 */ {0, 7},         kAny,       kAny,       kAny,        kAny,
    /* K25 */ kAny,           {0, 1},     {0, 5},     {0, 9},      {0, 9},
    /* K30 */ {0, 5},         {0, 9},     {0, 9},     {0, 1},      {0, 7},
    /* K35 */ {0, 9},         {0, 1},     {0, 10},    {0, 1},      {0, 1024},
    /* K40 */ {200, 4000},    kWord,      {1, 5000},  {1, 5000},   {10, 500},
    /* K45 */ {0, 1},         {0, 3},     {10, 100},  kWord,       {1, 5000},
    /* K50 */ {1, 100},       {1, 1000},  {0, 512},   {0, 512},    {0, 512},
    /* K55 */ {1, 100},       {1, 32767}, {100, 10000}, {0, 32767}, {-32767, 0},
    /* K60 */ {10, 80},       {10, 3001}, kAny,       kAny,        kAny,
};
// clang-format on

constexpr Range kParameters{0, std::size(kParameterLimits) - 1};
/// Their limits hold for each digit of the value.
constexpr Range kDigitCodedParameters{26, 35};

/// Commands that take an index and may take a value.
struct RegisterRule {
    std::string_view letters;
    Range index;
    const char* indexText;
    Range value;
    const char* valueText;
};

constexpr RegisterRule kRegisterRules[] = {
    {"A", {0, 8}, "0 and 15", kWord, "-32767 to 32767"},
    {"T", {0, 7}, "0 and 15", kWord, "-32767 to 32767"},
    {"S", {0, 15}, "0 and 15", kWord, "-32767 to 32767"},
    {"PQRYZ", {0, 25}, "0 and 25", {-1'000'000'000, 1'000'000'000}, "-1.0e9 to 1.0e9"},
};

/// Commands that take an index and nothing else.
struct IndexRule {
    std::string_view letters;
    Range index;
    const char* badIndex;
    const char* excess;
};

constexpr IndexRule kIndexRules[] = {
    {"BCJ[",
     {0, 16},
     "Too Many Bank, It should be a number between 0 and 16",
     "Excessive after Bank Command"},
    {"FO",
     {1, 2},
     "Too Many Outputs, It should be a number between 1 and 2",
     "Excessive after Output Command"},
    {"I", {1, 4}, "Too Many Inputs, It should be a number between 1 and 4", "Excessive after I Command"},
    {"X",
     {0, INT32_MAX},
     "Execute Times should be a number Great or Equal to 0",
     "Excessive after X Command"},
};

constexpr std::string_view kBareCommands = "$()<>@]^}~";

CText BeyondBoundary(char letter, const CText& bounds)
{
    return FormatText("Go beyond the boundary of %c parameter, It should be a number between%s", letter,
                      bounds);
}

/// Judges one command, whose motor suffix has been removed.
class CCommandCheck {
public:
    CCommandCheck(CText command, Complaints& complaints) : m_complaints(complaints)
    {
        command.MakeUpper();
        m_letter = command[0];
        m_assigns = command.Contains('=');
        m_index = command.SplitAt('=').Mid(1);
        m_value = command;
        if (m_index.IsEmpty() && m_assigns)
            m_index = "0";
    }

    bool Passes()
    {
        if (IsOneOf(kBareCommands))
            return Require(m_index.IsEmpty(), FormatText("Excessive after %c Command", m_letter));
        for (const RegisterRule& rule : kRegisterRules) {
            if (IsOneOf(rule.letters))
                return PassesAsRegister(rule);
        }
        for (const IndexRule& rule : kIndexRules) {
            if (IsOneOf(rule.letters))
                return m_index.IsNumber() && Require(rule.index.Holds(m_index.ToLong()), rule.badIndex) &&
                       Require(!m_assigns, rule.excess);
        }
        switch (m_letter) {
        case '/': return true;
        case '?': return PassesAsQuery();
        case 'K': return PassesAsParameter();
        case '|':
            return Require(m_index.IsEmpty() || m_index == "1" || m_index == "2",
                           "Only |, |1 and |2 are legal commands");
        default: return false;
        }
    }

private:
    bool IsOneOf(std::string_view letters) const { return letters.find(m_letter) != std::string_view::npos; }

    bool Require(bool condition, CText complaint)
    {
        if (!condition)
            m_complaints.push_back(std::move(complaint));
        return condition;
    }

    bool HasNumericValue()
    {
        return Require(!m_value.IsEmpty(), "Nothing after =") &&
               Require(m_value.IsNumber(), "Must be a number after =");
    }

    bool PassesAsQuery()
    {
        if (!Require(!m_assigns, "=** is excessive to ? command"))
            return false;
        if (m_index.IsNumber()) {
            const std::int32_t query = m_index.ToLong();
            return Require(Range{0, 16}.Holds(query) || Range{70, 99}.Holds(query), "No such query !");
        }
        const CText parameter = m_index.Mid(1);
        return m_index[0] == 'K' && parameter.IsNumber() &&
               Require(kParameters.Holds(parameter.ToLong()), "Must K0 to K64");
    }

    bool PassesAsRegister(const RegisterRule& rule)
    {
        const auto within = [&](Range range, const CText& number, const char* bounds) {
            return Require(range.Holds(number.ToLong()),
                           BeyondBoundary(rule.letters[0], CText(" ") + bounds));
        };
        return m_index.IsNumber() && within(rule.index, m_index, rule.indexText) &&
               (!m_assigns || (HasNumericValue() && within(rule.value, m_value, rule.valueText)));
    }

    bool PassesAsParameter()
    {
        const std::int32_t parameter = m_index.ToLong();
        return Require(m_index.IsNumber(), "Not a number after K") &&
               Require(kParameters.Holds(parameter), BeyondBoundary('K', " 0 and 64")) &&
               (!m_assigns || (HasNumericValue() && ValueFits(parameter)));
    }

    bool ValueFits(std::int32_t parameter)
    {
        const Range limits = kParameterLimits[parameter];
        const CText complaint = BeyondBoundary('K', FormatText("%dand%d", limits.lower, limits.upper));
        if (!kDigitCodedParameters.Holds(parameter))
            return Require(limits.Holds(m_value.ToLong()), complaint);
        bool fits = true;
        for (const char digit : m_value.Str())
            fits = Require(limits.Holds(CText(digit).ToLong()), complaint) && fits;
        return fits;
    }

    Complaints& m_complaints;
    char m_letter;
    bool m_assigns;
    CText m_index;
    CText m_value;
};

CText WithoutMotorSuffix(CText command)
{
    const int dot = command.Find('.');
    if (command.RemoveChar('.') && command.RemoveDigitAt(dot))
        command.RemoveDigitAt(dot);
    return command;
}

} // namespace

Complaints CZTLChecker::CheckLine(CText line)
{
    if (!Range{1, kMaxMotors}.Holds(MotorNumber(line).value_or(1)))
        return {"MotorID > 16 or MotorID < 1"};

    Complaints complaints;
    for (CText field = line.NextField(); !field.IsEmpty(); field = line.NextField(), field.Trim()) {
        const CText command = WithoutMotorSuffix(field);
        if (!CCommandCheck(command, complaints).Passes()) {
            complaints.push_back(command + " is wrong");
            break;
        }
    }
    return complaints;
}

std::optional<std::int32_t> CZTLChecker::MotorNumber(const CText& line)
{
    const std::size_t dot = line.Str().rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    return CText(line.Str().substr(dot + 1)).ToLong();
}

} // namespace zenthra
