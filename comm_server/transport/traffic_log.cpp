#include "comm_server/transport/traffic_log.h"

#include "common/text/text.h"
#include "platform/folders.h"

#include <ctime>

#include <fcntl.h>

namespace zenthra {
namespace {

CText DatedLogName()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return FormatText("log%d%02d%02d_%d%d%d.dat", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                      utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace

std::int32_t CTrafficLog::Mode() const
{
    const std::lock_guard lock(m_mutex);
    return m_mode;
}

bool CTrafficLog::SetMode(std::int32_t mode)
{
    const std::lock_guard lock(m_mutex);
    if (m_mode == kOff && mode == kFixedFile && !OpenFile("log.dat", O_TRUNC))
        return false;
    if (m_mode == kFixedFile && mode == kOff)
        m_file.reset();
    m_mode = mode;
    // Different times of a day can have the same name, so a dated file is never emptied.
    return mode != kDatedFiles || OpenFile(DatedLogName(), 0);
}

bool CTrafficLog::BeginRecord()
{
    const std::lock_guard lock(m_mutex);
    const bool opened = m_mode != kDatedFiles || OpenFile(DatedLogName(), 0);
    Append("\r\nRecordBegin\r\n");
    return opened;
}

void CTrafficLog::EndRecord()
{
    const std::lock_guard lock(m_mutex);
    Append("\r\nRecordEnd\r\n");
    if (m_mode == kDatedFiles)
        m_file.reset();
}

void CTrafficLog::Write(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    Append(text);
}

void CTrafficLog::WriteReceived(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    if (IsOn())
        Append(m_filter.Filter(text));
}

bool CTrafficLog::OpenFile(std::string_view name, int flags)
{
    constexpr mode_t kUsualAccess = 0666;
    m_file.emplace(
        open(DataPath(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | flags, kUsualAccess));
    if (!m_file->IsOpen())
        m_file.reset();
    return m_file.has_value();
}

void CTrafficLog::Append(std::string_view text)
{
    // A full disk is no reason to disturb the motors.
    if (IsOn()) {
        [[maybe_unused]] const ssize_t written = write(m_file->Get(), text.data(), text.size());
    }
}

} // namespace zenthra
