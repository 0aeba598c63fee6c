#include "setup_tool/shell/link/comm_manager.h"

#include "platform/server.h"

namespace zenthra {

bool CCommManager::Create(_ICommPortEvents& sink)
{
    if (CreateInstance(CLSID_CommPort, m_port).Failed())
        return false;
    m_port->Events().Advise(sink);
    return true;
}

void CCommManager::Destroy()
{
    if (m_port)
        m_port->Events().UnadviseAll();
    m_port.reset();
}

} // namespace zenthra
