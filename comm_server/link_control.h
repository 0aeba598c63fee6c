#pragma once

#include "comm_server/commands.h"
#include "comm_server/translator.h"
#include "platform/com_ports.h"

namespace zenthra {

/// Opens and closes the link: on request, when a line finds it closed, and when its port goes and comes. For
/// the client's thread.
class CLinkControl {
public:
    CLinkControl(const CCommContext& context, CScheduler& scheduler, CCommands& commands,
                 CTranslator& translator)
        : m_context(context), m_scheduler(scheduler), m_commands(commands), m_translator(translator)
    {
    }

    /// Reports changes from the ports that are present now.
    void WatchPorts();
    /// Closes the link for good, without waiting for anything.
    void ShutDown();

    Result Open(const CLinkSetting& setting);
    /// With the last setting.
    void Reopen();
    /// Drops the queued tasks, and lets the one that is running end.
    void Close();

    /// The hardware addresses of the device servers, a line each.
    std::string SearchXPort();
    void SetLogMode(std::int32_t mode);

private:
    void BeginRecord();
    bool Connect();
    bool FindMotorsPort();
    void Disconnect();
    void OnDeviceChange(CComPortWatcher::Change change, int port);

    const CCommContext m_context;
    CScheduler& m_scheduler;
    CCommands& m_commands;
    CTranslator& m_translator;
    CLinkSetting m_setting;
    bool m_connecting = false;
    /// A port that comes back is opened again only when the client did not close it: it would hold the port
    /// against the client's next open.
    bool m_closedByClient = false;
    std::stop_source m_shutDown;
    int m_watchNumber = 0;
    std::optional<CComPortWatcher> m_portWatcher;
};

} // namespace zenthra
