/*
 * Runs a log stream through a small state machine, one character at a time. State and held
 * characters outlast each call, so a filter must serve a single stream. TakeText() matches names;
 * Take() handles what follows them.
 */
#include "comm_server/transport/secret_filter.h"

#include "common/text/text.h"

#include <algorithm>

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
    // A further digit makes it another name, such as K150, whose value is left readable.
    if (m_state == State::AfterK15)
        m_state = IsAmong(ch, "0123456789") ? State::Text : State::BeforeValue;

    if (m_state == State::InValue && !IsAmong(ch, ",\r\n"))
        return;
    // An index may stand before the equals sign: "K0.1=42," becomes ".1=****,".
    if (m_state == State::BeforeValue && IsAmong(ch, ". 0123456789")) {
        output += ch;
    } else if (m_state == State::BeforeValue && ch == '=') {
        output.append(1, ch).append(kMask);
        m_state = State::InValue;
    } else {
        // The comma or line end that closes a value also comes here and is written out.
        m_state = State::Text;
        TakeText(ch, output);
    }
}

void CSecretFilter::TakeText(char ch, std::string& output)
{
    // When no name fits, the first held character goes out and the rest is tried again. In "KW=7"
    // the K goes out and W is still found, which gives "K=****".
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
        // Written from m_held, not the upper-case copy, to keep the case as it came.
        if (!secret->dropped)
            output += m_held;
        if (secret->masked)
            m_state = secret->dropped ? State::BeforeValue : State::AfterK15;
        m_held.clear();
    }
}

} // namespace zenthra
