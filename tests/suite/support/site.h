#pragma once

#include "platform/folders.h"

namespace zenthra {

/// The catalogues, device types and K files that go with the simulated motors.
inline std::filesystem::path SimulatedSite()
{
    return ShippedFolder().parent_path() / "zenthra-sim";
}

inline void InstallSimulatedSite()
{
    std::filesystem::create_directories(DataFolder());
    std::filesystem::copy(SimulatedSite(), DataFolder(), std::filesystem::copy_options::recursive);
}

} // namespace zenthra
