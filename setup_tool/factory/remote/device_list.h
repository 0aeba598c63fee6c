#pragma once

#include "common/text/text.h"

#include <vector>

namespace zenthra {

/// The device IDs of "Ombx.ini", which is prepared outside the program. Without the file there are none.
class CDeviceList {
public:
    CDeviceList();

    /// By key. A key that the file skips leaves an empty entry.
    std::vector<CText> m_ids;
};

} // namespace zenthra
