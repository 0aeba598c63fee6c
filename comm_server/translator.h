#pragma once

#include "comm_server/event_window.h"
#include "interfaces/ztl_script.h"

namespace zenthra {

/// The script translator, if it is installed. It lives on the client's thread; any may call Translate().
class CTranslator {
public:
    explicit CTranslator(CEventWindow& window) : m_window(window) {}

    void Load();
    /// The text as it is, when there is no translator or it fails.
    CText Translate(const CText& script);

private:
    CEventWindow& m_window;
    std::shared_ptr<IZTLScript> m_translator;
};

} // namespace zenthra
