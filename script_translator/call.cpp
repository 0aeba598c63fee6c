#include "script_translator/call.h"

namespace zenthra {

CCall::CCall(CText text)
{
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
        if (pattern[i] == '%')
            text += Text(pattern[++i] - '0');
        else
            text += pattern[i];
    }
    return text;
}

} // namespace zenthra
