#pragma once

// Serial ports by their COMn names. PortFolder()/COMn is a symbolic link to the device, and a port is present
// while its link resolves. A real port seen for the first time gets the lowest free number and keeps it,
// unless the folder holds a file named "no-scan": then only the links that are there count.

#include "platform/periodic_timer.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zenthra {

inline constexpr int kHighestComPort = 255;

struct ComPort {
    int number = 0;
    std::filesystem::path device;

    std::string Name() const { return "COM" + std::to_string(number); }
    bool operator==(const ComPort&) const = default;
};

std::filesystem::path PortFolder();

/// The ports that are present, by number.
std::vector<ComPort> ListComPorts();

/// The device behind a port that is present.
std::optional<std::filesystem::path> FindComPort(int number);

/// Gives a device this number, in place of whatever had it.
[[nodiscard]] bool AssignComPort(int number, const std::filesystem::path& device);

/// Frees a number.
void RemoveComPort(int number);

/// Reports ports that come and go for as long as it lives. The callback runs on the watcher's own thread.
class CComPortWatcher {
public:
    enum class Change { Removed, Arrived };

    explicit CComPortWatcher(std::function<void(Change, const ComPort&)> callback);

private:
    CPeriodicTimer m_timer;
};

} // namespace zenthra
