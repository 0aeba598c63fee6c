#pragma once

#include "comm_server/scheduling/batch_queue.h"
#include "comm_server/scheduling/command_queue.h"

namespace zenthra {

/// All queued work. A request to delete the foreground tasks covers the silent batches too, and one to delete
/// the background tasks those of low priority.
struct CTaskQueues {
    CCommandQueue foreground;
    CCommandQueue background;
    CCommandQueue lowPriority;
    CBatchQueue silent;

    bool IsDeleteRequested() const
    {
        return foreground.IsDeleteRequested() || background.IsDeleteRequested();
    }

    void CarryOutDeletes()
    {
        if (foreground.IsDeleteRequested()) {
            silent.Clear();
            foreground.CarryOutDelete();
        }
        if (background.CarryOutDelete())
            lowPriority.Clear();
    }

    /// The requests are left standing, so that a task which is just starting sees them.
    void DeleteAll()
    {
        foreground.RequestDelete();
        background.RequestDelete();
        foreground.Clear();
        background.Clear();
        lowPriority.Clear();
        silent.Clear();
    }

    void CancelDeletes()
    {
        foreground.RequestDelete(false);
        background.RequestDelete(false);
    }
};

} // namespace zenthra
