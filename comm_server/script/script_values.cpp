#include "comm_server/script/script_values.h"

#include "common/text/script_syntax.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr std::string_view kVariable = "sVar";
constexpr std::string_view kDigits = "0123456789";
constexpr char kOverLimit[] = "OverLimit";

/// The first row whose sign a line holds counts. A lone "=" is found, and is wrong.
struct Comparison {
    std::string_view sign;
    bool whenLess;
    bool whenEqual;
    bool whenGreater;
};

constexpr Comparison kComparisons[] = {
    {"==", false, true, false}, {"!=", true, false, true}, {"<=", true, true, false},
    {">=", false, true, true},  {">", false, false, true}, {"<", true, false, false},
};

/// Wraps like the 32 bits of a motor's register. A division by 0 leaves the value.
std::int32_t Calculate(std::int64_t value, char operation, std::int64_t operand)
{
    switch (operation) {
    case '+': value += operand; break;
    case '-': value -= operand; break;
    case '*': value *= operand; break;
    case '/': value /= operand == 0 ? 1 : operand; break;
    default: break;
    }
    return static_cast<std::int32_t>(value);
}

bool IsWrittenTimeOut(const CText& operand)
{
    return WholeNumber(operand) == kTimedOut;
}

CText TrimmedOperand(CText text)
{
    text.Trim();
    return text;
}

/// The digits that follow "sVar", taken off the text. None is variable 0.
CText TakeIndex(CText& text)
{
    CText index = text.Str().substr(0, text.Str().find_first_not_of(kDigits));
    text = text.Mid(index.GetLength());
    return index;
}

/// "?96.1" or "?70.1&3", with blanks around it.
bool IsQuery(const CText& operand)
{
    return zenthra::IsQuery(TrimmedOperand(operand).Str());
}

/// Digits and signs that make no whole number of 32 bits, such as "99999999999" or "1000-1", are no value:
/// cut or read up to the sign, they would become a number that the script does not say.
bool IsFaultyNumber(const CText& operand)
{
    const CText trimmed = TrimmedOperand(operand);
    return trimmed.IsNumber() && !IsWholeNumber(trimmed);
}

/// What the operation of a variable works with: "10" of "sVar1+10".
CText OperationOperand(CText operand)
{
    operand.SplitAt(kVariable);
    TakeIndex(operand);
    return TrimmedOperand(TrimmedOperand(operand).Mid(1));
}

/// Whether an operand names a variable, and none from 0 to 1023.
bool NamesVariableOutOfRange(CText operand)
{
    if (!operand.Contains(kVariable))
        return false;
    operand.SplitAt(kVariable);
    // Saturates, so that no run of digits, however long, comes back into range.
    return !CResultSlots::Has(TakeIndex(operand).ToLong());
}

} // namespace

std::int32_t CScriptValues::Evaluate(CText operand)
{
    if (operand.Contains(kVariable)) {
        operand.SplitAt(kVariable);
        return EvaluateVariable(operand);
    }
    if (HoldsQueryLetters(operand))
        return IsQuery(operand) ? EvaluateQuery(operand) : kTimedOut;
    if (IsFaultyNumber(operand))
        return kTimedOut;
    return operand.ToLong();
}

std::int32_t CScriptValues::EvaluateVariable(CText expression)
{
    const CText index = TakeIndex(expression);
    expression = TrimmedOperand(expression);
    if (!CResultSlots::Has(index.ToLong()))
        return kTimedOut;
    const std::int32_t value = Variable(index.ToLong());
    if (value == kTimedOut || expression.IsEmpty())
        return value;
    const CText operand = TrimmedOperand(expression.Mid(1));
    if (IsFaultyNumber(operand))
        return kTimedOut;
    return Calculate(value, expression[0], operand.ToLong());
}

std::int32_t CScriptValues::EvaluateQuery(CText expression)
{
    constexpr std::int32_t kBits = 16;
    const std::int32_t value = m_query(expression.SplitAt('&'));
    // No bit of the time-out value is an input's state.
    if (expression.IsEmpty() || value == kTimedOut)
        return value;
    const std::int32_t bit = expression.ToLong();
    return bit >= 1 && bit <= kBits ? (value >> (bit - 1)) & 1 : 0;
}

std::int32_t CScriptValues::Variable(std::int32_t index)
{
    return CResultSlots::Has(index) ? m_variables[index].scriptVariable.load() : 0;
}

std::int32_t CScriptValues::AssignedValue(CText line)
{
    return Evaluate(line.ExtractField("="));
}

CText CScriptValues::NoValue(const CText& what, const CText& operand)
{
    if (NamesVariableOutOfRange(operand))
        return OutOfRange(what);
    if (!operand.Contains(kVariable) && HoldsQueryLetters(operand) && !IsQuery(operand))
        return FormatText("%s has no value, since it is no query of a motor", what);
    if (IsFaultyNumber(operand) || (operand.Contains(kVariable) && IsFaultyNumber(OperationOperand(operand))))
        return FormatText("%s has no value, since it is no number of 32 bits", what);
    return FormatText("%s has no value, since the motor did not answer", what);
}

CText CScriptValues::OutOfRange(const CText& what)
{
    return FormatText("%s has no value, since variables are numbered 0 to %d", what, kResultSlots - 1);
}

std::optional<bool> CScriptValues::Holds(CText line)
{
    const auto* comparison =
        std::ranges::find_if(kComparisons, [&](const Comparison& row) { return line.Contains(row.sign); });
    const bool known = comparison != std::end(kComparisons);

    if (line.Contains('('))
        line.SplitAt('(');
    else
        m_complain("The condition is If -- End If block need (");
    const CText leftText = line.SplitAt(known ? comparison->sign : "=");
    if (!line.Contains(')')) {
        m_complain("The condition is If -- End If block need )");
        line = CText();
    }
    const CText leftOperand = TrimmedOperand(leftText);
    const CText rightOperand = TrimmedOperand(line.SplitAt(')'));
    const std::int32_t left = Evaluate(leftOperand);
    const std::int32_t right = Evaluate(rightOperand);
    const bool testsForTimeOut = IsWrittenTimeOut(leftOperand) || IsWrittenTimeOut(rightOperand);
    for (const auto& [operand, value] : {std::pair{leftOperand, left}, std::pair{rightOperand, right}}) {
        if (value == kTimedOut && !testsForTimeOut) {
            m_complain(NoValue(operand, operand));
            return std::nullopt;
        }
    }

    if (!known) {
        m_complain("The comparative operator is wrong");
        return false;
    }
    if (left == right)
        return comparison->whenEqual;
    return left < right ? comparison->whenLess : comparison->whenGreater;
}

CText CScriptValues::Assign(const CText& line)
{
    const std::int32_t index = line.Mid(kVariable.size()).SplitAt('=').ToLong();
    if (!CResultSlots::Has(index))
        return kOverLimit;
    const CText written = CText(line).ExtractField("=");
    const std::int32_t value = Evaluate(written);
    m_variables[index].scriptVariable = value;
    if (value == kTimedOut && !IsWrittenTimeOut(written))
        return NoValue(FormatText("sVar%d", index), written);
    return FormatText("sVar%d=%s", index, IsWholeNumber(written) ? written : CText(value));
}

CText CScriptValues::Show(CText line)
{
    const std::int32_t index = line.ExtractField(kVariable).ToLong();
    if (!CResultSlots::Has(index))
        return kOverLimit;
    return Printed(FormatText("sVar%d", index));
}

CText CScriptValues::Printed(const CText& operand)
{
    const std::int32_t value = Evaluate(operand);
    return value == kTimedOut ? NoValue(operand, operand) : CText(value);
}

std::optional<CText> CScriptValues::Substitute(CText line)
{
    CText done;
    while (line.Find(kVariable) > 0) {
        done += line.SplitAt(kVariable);
        const CText index = TakeIndex(line);
        const CText name = CText(kVariable) + index;
        // Saturates, so that no run of digits, however long, comes back into range. A bare "sVar" names
        // no variable, and would go out as variable 0.
        if (index.IsEmpty() || !CResultSlots::Has(index.ToLong())) {
            m_complain(OutOfRange(name));
            return std::nullopt;
        }
        const std::int32_t value = Variable(index.ToLong());
        if (value == kTimedOut) {
            m_complain(NoValue(name, name));
            return std::nullopt;
        }
        // Behind a "." the variable stands for a motor, and a number that no motor answers to would send the
        // line to none, or to all of them.
        if (done.EndsWith(".") && (value < 1 || value > kMaxMotors)) {
            m_complain(FormatText("%s names no motor, since motors are numbered 1 to %d", name, kMaxMotors));
            return std::nullopt;
        }
        done += CText(value);
        line = TrimmedOperand(line);
    }
    if (line.StartsWith(kVariable))
        m_complain("sVar should not be in the beginning");
    return done + line;
}

} // namespace zenthra
