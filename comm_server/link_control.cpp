/*
 * Keeps one link in step with the client's wishes and with the ports that come and go. Open()
 * stores the setting, starts a log record and connects, either directly or by trying ports until
 * the motor with the wanted ID answers. The stored setting serves later for reopening and for
 * recognising the port that was removed. Waiting for the network or for a running exchange pumps
 * messages, so other calls can arrive in the middle of Connect() and Close(), and the state is
 * checked again afterwards.
 */
#include "comm_server/link_control.h"

#include "comm_server/transport/xport_discovery.h"

namespace zenthra {
namespace {

constexpr char kLogFailure[] = "Could not open the log file for writing !";

} // namespace

void CLinkControl::WatchPorts()
{
    m_portWatcher.emplace(
        [this, watch = ++m_watchNumber](CComPortWatcher::Change change, const ComPort& port) {
            // The watcher's report is moved to the client's thread with the port's number copied.
            // If WatchPorts() runs again before the message does, the numbers differ, say 1
            // against 2, and the outdated report is dropped.
            m_context.window.Post([this, watch, change, number = port.number] {
                if (watch == m_watchNumber)
                    OnDeviceChange(change, number);
            });
        });
}

void CLinkControl::ShutDown()
{
    // The stop comes first: it ends a network connection under way, keeps Open() from starting a
    // new watcher and makes Connect() refuse its result.
    m_shutDown.request_stop();
    m_portWatcher.reset();
    Disconnect();
}

Result CLinkControl::Open(const CLinkSetting& setting)
{
    // m_connecting catches a second Open() that arrives while Connect() pumps, when the link is
    // not yet open.
    if (m_context.link.IsOpen() || m_connecting)
        return Failure(ztErrorOpenCommPortErr, "CommPort is Already Open !");
    m_setting = setting;
    m_closedByClient = false;
    // A port that has only just come must count as known, or its going would be missed.
    if (!m_shutDown.stop_requested())
        WatchPorts();
    BeginRecord();
    if (m_setting.Value("SERVERID").IsEmpty()) {
        if (!Connect())
            return Failure(ztCanNotOpenCommPort, "Can Not Open Comm");
    } else if (!FindMotorsPort()) {
        return Failure(ztCanNotOpenCommPort, "Can Not Open Comm connected to a motor with the given ID");
    }

    m_scheduler.SetTimerInterval(m_scheduler.TimerInterval());
    m_context.link.Received().KeepClientText(false);
    // The translator takes the motor's speed unit from this reply.
    if (const std::optional<Outcome> speedUnit = m_commands.SendZTLBlock("K37.1", "K37.1*"))
        m_translator.Translate(speedUnit->echo);
    return {};
}

void CLinkControl::Reopen()
{
    if (!m_setting.IsEmpty())
        Open(CLinkSetting(m_setting));
}

void CLinkControl::BeginRecord()
{
    if (!m_context.log.BeginRecord())
        m_context.window.Tell(kLogFailure);
}

bool CLinkControl::Connect()
{
    // A copy, because the connection is made on another thread while messages run here that could
    // change m_setting.
    const CLinkSetting setting = m_setting;
    std::unique_ptr<ITransport> transport;
    m_connecting = true;
    if (setting.IsEthernet())
        m_context.window.Await([&] { transport = ConnectToXPort(setting, m_shutDown.get_token()); });
    else
        transport = OpenSerialPort(setting);
    m_connecting = false;
    // During the wait the server may have been shut down or the link opened. The new transport is
    // then simply destroyed.
    if (!transport || m_shutDown.stop_requested() || m_context.link.IsOpen())
        return false;

    m_context.link.Open(std::move(transport));
    m_context.link.SetLine(ModemLine::DTR, setting.IsOn("M_DTR"));
    m_context.link.SetLine(ModemLine::RTS, setting.IsOn("M_RTS"));
    // Disconnect() leaves a delete request on the queues, and until it is withdrawn SendZTLBlock()
    // returns nothing, which would defeat the queries that follow a connection.
    m_context.queues.CancelDeletes();
    return true;
}

bool CLinkControl::FindMotorsPort()
{
    const CLinkSetting given = m_setting;
    const std::int32_t wanted = given.Value("SERVERID").ToLong();
    // The given port is tried first and again when its turn in the list comes: 3 with ports 1, 3
    // and 5 gives 3, 1, 3, 5.
    std::vector<int> candidates{given.SerialPort().value_or(0)};
    for (const ComPort& port : ListComPorts())
        candidates.push_back(port.number);

    for (const int port : candidates) {
        // On success m_setting keeps the port that was found, so Reopen() starts there and
        // OnDeviceChange() recognises its removal.
        m_setting = given.OnSerialPort(port);
        if (!Connect())
            continue;
        if (const std::optional<Outcome> id = m_commands.SendZTLBlock("K1.1", "*");
            id && id->Reading() == wanted)
            return true;
        Disconnect();
        // Disconnect() has ended the log record, so the next attempt needs a new one.
        BeginRecord();
    }
    return false;
}

void CLinkControl::Close()
{
    m_closedByClient = true;
    if (!m_context.link.IsOpen())
        return;
    // The queues are emptied before the wait, so that no queued task follows the exchange that is
    // being waited for.
    m_context.queues.DeleteAll();
    m_context.window.Await([this] { m_context.exchanger.WaitUntilFree(); });
    Disconnect();
}

void CLinkControl::Disconnect()
{
    m_context.queues.DeleteAll();
    if (!m_context.link.IsOpen())
        return;
    m_context.link.Close();
    m_context.log.EndRecord();
}

void CLinkControl::OnDeviceChange(CComPortWatcher::Change change, int port)
{
    if (m_context.window.IgnoresDeviceChanges())
        return;
    if (change == CComPortWatcher::Change::Arrived && !m_context.link.IsOpen()) {
        m_context.window.FireMotorEvent(MotorEvent::PortChange, kPortReturned, port);
        // Checked after the event, since the sink may have called Close(). If it opened the link
        // itself, Open() refuses and nothing changes.
        if (!m_closedByClient)
            Reopen();
    } else if (change == CComPortWatcher::Change::Removed && m_setting.SerialPort() == port) {
        // First, since the sink may hold a dialog open until the port is back.
        Disconnect();
        m_context.window.FireMotorEvent(MotorEvent::PortChange, kPortGone, port);
    }
}

std::string CLinkControl::SearchXPort()
{
    std::string list;
    m_context.window.Await([&] {
        // The list is filled on another thread but read only after Await() has returned, so it
        // needs no lock.
        for (const XPortAddress& server : DiscoverXPorts(m_shutDown.get_token()))
            list += server.mac + "\r\n";
    });
    return list;
}

void CLinkControl::SetLogMode(std::int32_t mode)
{
    if (!m_context.log.SetMode(mode))
        m_context.window.Tell(kLogFailure);
}

} // namespace zenthra
