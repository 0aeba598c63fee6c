#include "comm_server/comm_core.h"

namespace zenthra {

void CCommCore::Start()
{
    window.Open(weak_from_this());
    translator.Load();
    linkControl.SetLogMode(CTrafficLog::kFixedFile);
    linkControl.WatchPorts();
    scheduler.Start([this](const MotorEvents& reported) {
        scripts.Control().Offer(reported, queues.foreground.LastServed());
    });
    scripts.Start();
}

void CCommCore::ShutDown()
{
    // Whatever a worker may be waiting for ends before that worker is joined.
    window.Close();
    blocker.Release();
    linkControl.ShutDown();
    scheduler.Stop();
    scripts.ShutDown();
}

void CCommCore::ReopenForTask()
{
    // A task that was starting while the link closed must not undo that.
    if (!scheduler.IsHeldByCaller() || !queues.IsDeleteRequested())
        linkControl.Reopen();
}

} // namespace zenthra
