#pragma once

#include "setup_tool/shell/link/comm_link.h"

namespace zenthra {

/// The motor that is asked for its status before the user has chosen one. On the USB port, number 0, it is
/// the second.
inline int FirstMotorOf(const CCommLink& link)
{
    return link.m_nPort == 0 ? 2 : 1;
}

} // namespace zenthra
