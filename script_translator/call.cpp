/*
 * Recognises the forms that a call's arguments may take and cuts a call's text into those
 * arguments. The Take helpers advance the caller's view past what they match, so a check succeeds
 * when its pieces have matched and nothing is left over. CCall holds the trimmed arguments, which
 * Fill() puts into a pattern.
 */
#include "script_translator/call.h"

#include "interfaces/comm_port.h"

#include <algorithm>

namespace zenthra {
namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

/// Takes the digits that the text begins with; false when there are none.
bool TakeDigits(std::string_view& text)
{
    const auto end = std::ranges::find_if_not(text, IsDigit);
    const auto count = static_cast<std::size_t>(end - text.begin());
    text.remove_prefix(count);
    return count > 0;
}

bool TakeSign(std::string_view& text)
{
    const bool signed_ = text.starts_with('+') || text.starts_with('-');
    if (signed_)
        text.remove_prefix(1);
    return signed_;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool TakeVariable(std::string_view& text)
{
    if (!text.starts_with("sVar"))
        return false;
    text.remove_prefix(4);
    return TakeDigits(text);
}

} // namespace

bool IsDecimal(std::string_view text)
{
    TakeSign(text);
    const bool whole = TakeDigits(text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // The digits must be taken before `whole` is looked at: with "0.5" the short circuit would
        // otherwise leave "5" in the text and fail. "5." passes, "." does not.
        return (TakeDigits(text) || whole) && text.empty();
    }
    return whole && text.empty();
}

bool IsVariable(std::string_view text)
{
    return TakeVariable(text) && text.empty();
}

bool IsMotor(std::string_view text)
{
    const std::optional<std::int32_t> motor = WholeNumber(text);
    return motor && !text.starts_with('+') && *motor >= 1 && *motor <= kMaxMotors;
}

bool IsOperand(std::string_view text)
{
    if (IsWholeNumber(text) || IsQuery(text))
        return true;
    if (!TakeVariable(text))
        return false;
    text = Trimmed(text);
    if (text.empty())
        return true;
    constexpr std::string_view kOperations = "+-*/";
    // "sVar1 + 10" arrives here as "+ 10" and leaves "10" to check; a second operation, as in
    // "sVar1+10*2", fails.
    return kOperations.find(text[0]) != std::string_view::npos && IsWholeNumber(Trimmed(text.substr(1)));
}

CCall::CCall(CText text)
{
    // As many as "%1" to "%9" can name and as Keyword::arguments has entries, which keeps
    // Keyword::Takes() within its array.
    constexpr int kMostArguments = 9;
    text.SplitAt('(');
    for (CText field = text.NextField(); !field.IsEmpty() && Count() < kMostArguments;
         field = text.NextField())
        m_arguments.push_back(field);
    // The parenthesis goes only now, so "Stop()" has one argument, which is empty.
    if (!m_arguments.empty())
        m_arguments.back() = m_arguments.back().SplitAt(')');
    for (CText& argument : m_arguments)
        argument.Trim();
}

CText CCall::Fill(std::string_view pattern) const
{
    CText text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Each "%" needs a digit after it, from 1 to the argument count; Text() throws beyond
        // that. "O%2.%1" with the arguments 3 and 5 gives "O5.3".
        if (pattern[i] == '%')
            text += Text(pattern[++i] - '0');
        else
            text += pattern[i];
    }
    return text;
}

} // namespace zenthra
