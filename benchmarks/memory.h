#pragma once

#include <fstream>

#include <unistd.h>

namespace zenthra {

inline double ResidentMegabytes()
{
    double size = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace zenthra
