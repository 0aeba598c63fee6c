#pragma once

#include "common/text/secret_filter.h"
#include "platform/file_descriptor.h"

#include <cstdint>
#include <mutex>
#include <optional>

namespace zenthra {

/// The file, in the data folder, of what the motors have sent. Any thread may use it.
class CTrafficLog {
public:
    static constexpr std::int32_t kOff = 0;
    static constexpr std::int32_t kFixedFile = 1;
    static constexpr std::int32_t kDatedFiles = 2;

    std::int32_t Mode() const;

    /// These two return false when they needed a new file and could not open it.
    [[nodiscard]] bool SetMode(std::int32_t mode);
    [[nodiscard]] bool BeginRecord();
    void EndRecord();

    void Write(std::string_view text);
    /// As Write(), less the passwords.
    void WriteReceived(std::string_view text);

private:
    bool OpenFile(std::string_view name, int flags);
    bool IsOn() const { return m_mode != kOff && m_file; }
    void Append(std::string_view text);

    mutable std::mutex m_mutex;
    std::int32_t m_mode = kOff;
    std::optional<CFileDescriptor> m_file;
    CSecretFilter m_filter;
};

} // namespace zenthra
