/*
 * Keeps a folder of COMn links in step with the serial devices of the machine. Listing the ports
 * first links devices that have no number yet, then reads the links back, so even a lookup can
 * create links. The links are the only record of the numbering, which programs therefore share.
 * The watcher lists the ports periodically and reports the differences.
 */
#include "platform/com_ports.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace zenthra {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kWatchPeriod{250};

fs::path LinkOf(int number)
{
    return PortFolder() / ComPort{number, {}}.Name();
}

/// Empty when the path leads nowhere.
fs::path Resolved(const fs::path& path)
{
    std::error_code ignored;
    return fs::canonical(path, ignored);
}

std::vector<ComPort> LinkedPorts()
{
    std::vector<ComPort> ports;
    for (const fs::path& link : ListFolder(PortFolder())) {
        const std::string name = link.filename();
        ComPort port{0, Resolved(link)};
        // A name without digits leaves the number at 0, which the range check rejects. Comparing
        // the name again rejects other spellings: \"COM07\" parses as 7, but its port would be
        // called \"COM7\".
        if (name.starts_with("COM"))
            std::from_chars(name.data() + 3, name.data() + name.size(), port.number);
        if (port.number >= 1 && port.number <= kHighestComPort && port.Name() == name && !port.device.empty())
            ports.push_back(std::move(port));
    }
    // By number, so that COM2 comes before COM10, unlike in order of names.
    std::ranges::sort(ports, {}, &ComPort::number);
    return ports;
}

/// The machine's serial devices. An adapter comes first under its own name, which outlasts the order of
/// plugging.
std::vector<fs::path> SerialDevices()
{
    std::vector<fs::path> devices = ListFolder("/dev/serial/by-id");
    for (const fs::path& tty : ListFolder("/sys/class/tty")) {
        const std::string name = tty.filename();
        // The kernel lists on-board ports whether or not a chip is fitted; type 0 means none.
        const bool onBoard = (name.starts_with("ttyS") || name.starts_with("ttyAMA")) &&
                             ReadFile(tty / "type").value_or("0\n") != "0\n";
        if (onBoard || name.starts_with("ttyUSB") || name.starts_with("ttyACM"))
            devices.push_back("/dev" / tty.filename());
    }
    return devices;
}

/// Whether an adapter is so new that the system may not have given it its own name yet.
bool JustPluggedIn(const fs::path& device)
{
    // Only names directly in /dev are held back, since a device found under its own name needs no
    // wait. One that is passed over gets its turn in a later listing.
    constexpr std::chrono::seconds kNamingTime{1};
    std::error_code error;
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(device, error);
    return !error && device.parent_path() == "/dev" && std::chrono::abs(age) < kNamingTime;
}

void NumberNewDevices()
{
    std::error_code error;
    if (fs::exists(PortFolder() / "no-scan", error))
        return;

    // The empty path counts as known from the start, so a device that does not resolve gets no
    // number.
    std::set<fs::path> known{fs::path()};
    for (const ComPort& port : LinkedPorts())
        known.insert(port.device);
    for (const fs::path& device : SerialDevices()) {
        // Comparing resolved paths also drops the second name of one device: an adapter listed by
        // its own name is not numbered again as ttyUSB0.
        if (JustPluggedIn(device) || !known.insert(Resolved(device)).second)
            continue;
        fs::create_directories(PortFolder(), error);
        for (int number = 1; number <= kHighestComPort; ++number) {
            // Making the link is the test for a free number, so two programs cannot take the same one.
            fs::create_symlink(device, LinkOf(number), error);
            // Only a taken number leads on to the next; success and any other error end the
            // search. A link whose device is unplugged still takes its number: with COM1 in use
            // and COM2 dangling, a new device becomes COM3. If another program has just linked the
            // same device, that link serves.
            if (error != std::errc::file_exists || Resolved(LinkOf(number)) == Resolved(device))
                break;
        }
    }
}

} // namespace

fs::path PortFolder()
{
    return ConfigFolder() / "ports";
}

std::vector<ComPort> ListComPorts()
{
    NumberNewDevices();
    return LinkedPorts();
}

std::optional<fs::path> FindComPort(int number)
{
    for (const ComPort& port : ListComPorts()) {
        if (port.number == number)
            return port.device;
    }
    return std::nullopt;
}

bool AssignComPort(int number, const fs::path& device)
{
    if (number < 1 || number > kHighestComPort)
        return false;
    std::error_code error;
    fs::create_directories(PortFolder(), error);
    // Making a link does not replace an existing one, so the old link has to go first.
    RemoveComPort(number);
    fs::create_symlink(device, LinkOf(number), error);
    return !error;
}

// Unless scanning is off, a device that is still plugged in and has no other link is numbered
// again by the next listing.
void RemoveComPort(int number)
{
    std::error_code ignored;
    fs::remove(LinkOf(number), ignored);
}

CComPortWatcher::CComPortWatcher(std::function<void(Change, const ComPort&)> callback)
{
    // The first list is taken here in the constructor, so ports already present are not reported
    // as arrivals.
    m_timer.Start(kWatchPeriod, [callback = std::move(callback), before = ListComPorts()]() mutable {
        const auto report = [&](Change change, const std::vector<ComPort>& in,
                                const std::vector<ComPort>& notIn) {
            for (const ComPort& port : in) {
                if (std::ranges::find(notIn, port) == notIn.end())
                    callback(change, port);
            }
        };
        std::vector<ComPort> now = ListComPorts();
        // Ports are compared by number and device, so a number that moves to another device is
        // reported as removed, then as arrived.
        report(Change::Removed, before, now);
        report(Change::Arrived, now, before);
        before = std::move(now);
    });
}

} // namespace zenthra
