#include "common/text/secret_filter.h"

#include "common/text/text.h"

#include <algorithm>
#include <utility>

namespace zenthra {
namespace {

struct SecretName {
    std::string_view name;
    bool dropped;
    bool masked;
};

constexpr SecretName kSecretNames[] = {
    {.name = "W", .dropped = true, .masked = true},
    {.name = "K0", .dropped = true, .masked = true},
    {.name = "K15", .dropped = false, .masked = true},
    {.name = "%85", .dropped = true, .masked = false},
};

constexpr std::string_view kMask = "****";

bool IsAmong(char ch, std::string_view characters)
{
    return characters.find(ch) != std::string_view::npos;
}

} // namespace

std::string CSecretFilter::Filter(std::string_view chunk)
{
    std::string output;
    for (const char ch : chunk)
        Take(ch, output);
    return output;
}

void CSecretFilter::Take(char ch, std::string& output)
{
    if (m_state == State::InValue) {
        if (!IsAmong(ch, ",\r\n"))
            return;
        m_state = State::Text;
    }
    if (m_state == State::AfterName)
        TakeAfterName(ch, output);
    else
        TakeText(ch, output);
}

/// Between a name and its value may stand the motor's number and blanks. A digit right behind the name makes
/// it another one (K150 is not K15), and anything else but "=" shows that no value follows.
void CSecretFilter::TakeAfterName(char ch, std::string& output)
{
    const bool inSuffix = m_held.size() > m_nameLength;
    if (ch == ' ' || ch == '.' || (inSuffix && IsAmong(ch, "0123456789"))) {
        m_held += ch;
        return;
    }
    const std::string held = std::exchange(m_held, {});
    if (ch == '=') {
        output.append(m_dropsName ? held.substr(m_nameLength) : held).append(1, ch).append(kMask);
        m_state = State::InValue;
    } else {
        output += held;
        m_state = State::Text;
        TakeText(ch, output);
    }
}

void CSecretFilter::TakeText(char ch, std::string& output)
{
    for (m_held += ch; !m_held.empty(); m_held.erase(0, 1)) {
        CText held = m_held;
        held.MakeUpper();
        const auto* secret = std::ranges::find_if(
            kSecretNames, [&](const SecretName& row) { return row.name.starts_with(held.Str()); });
        if (secret == std::end(kSecretNames)) {
            output += m_held.front();
            continue;
        }
        if (held != secret->name)
            return;
        if (secret->masked) {
            m_nameLength = secret->name.size();
            m_dropsName = secret->dropped;
            m_state = State::AfterName;
            return;
        }
        if (!secret->dropped)
            output += m_held;
        m_held.clear();
        return;
    }
}

} // namespace zenthra
