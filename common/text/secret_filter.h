#pragma once

#include <string>
#include <string_view>

namespace zenthra {

/// Keeps passwords out of a text that leaves the program, such as a log or what the other party of a remote
/// help session is shown: it drops the names W, K0 and %85, and masks the values of W, K0 and K15, wherever
/// the stream is cut into chunks. A name counts only where a value follows it, so "Power" keeps its letters.
class CSecretFilter {
public:
    /// What may be passed on of the stream so far. The possible start of a name is held back until it is
    /// clear.
    std::string Filter(std::string_view chunk);

private:
    enum class State { Text, AfterName, InValue };
    void Take(char ch, std::string& output);
    void TakeAfterName(char ch, std::string& output);
    void TakeText(char ch, std::string& output);

    State m_state = State::Text;
    /// The start of a name, or a whole name and what has followed it towards its value.
    std::string m_held;
    std::size_t m_nameLength = 0;
    bool m_dropsName = false;
};

} // namespace zenthra
