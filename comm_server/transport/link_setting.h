#pragma once

#include "common/text/text.h"

#include <optional>

namespace zenthra {

/// The text that OpenCommPort takes: "Com1 baud=38400 data=8 parity=n", or "IP=10.0.0.7 PORT=10001".
class CLinkSetting {
public:
    CLinkSetting() = default;
    explicit CLinkSetting(CText text);

    bool IsEmpty() const { return m_text.IsEmpty(); }
    bool IsEthernet() const { return Has("IP") || Has("MAC"); }

    bool Has(std::string_view key) const { return m_text.Contains(key); }
    /// Empty when the key is missing.
    CText Value(std::string_view key) const;
    bool IsOn(std::string_view key) const { return Value(key).ToLong() != 0; }

    /// The n of a leading "COMn".
    std::optional<int> SerialPort() const;
    /// The same line options for another serial port, and no search for a motor.
    CLinkSetting OnSerialPort(int number) const;

private:
    CText m_text;
};

} // namespace zenthra
