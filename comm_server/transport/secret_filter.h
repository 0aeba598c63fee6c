#pragma once

#include <string>
#include <string_view>

namespace zenthra {

/// Keeps passwords out of a log: it drops the names W, K0 and %85, and masks the values of W, K0 and K15,
/// wherever the stream is cut into chunks.
class CSecretFilter {
public:
    /// What may be logged of the stream so far. The possible start of a name is held back until it is clear.
    std::string Filter(std::string_view chunk);

private:
    enum class State { Text, AfterK15, BeforeValue, InValue };

    void Take(char ch, std::string& output);
    void TakeText(char ch, std::string& output);

    State m_state = State::Text;
    std::string m_held;
};

} // namespace zenthra
