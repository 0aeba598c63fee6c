#pragma once

#include <string>
#include <string_view>

namespace zenthra {

/// A log of time-stamped lines in the data folder. It only grows, and what cannot be written is passed over.
class CLogFile {
public:
    explicit CLogFile(std::string name) : m_name(std::move(name)) {}

    void Open();
    void Close() { m_bFileOpen = false; }

    /// Opens the log if need be.
    void WriteLine(std::string_view text);
    /// Does nothing unless the log is open.
    void WriteAndClose(std::string_view text);

private:
    std::string m_name;
    bool m_bFileOpen = false;
};

} // namespace zenthra
