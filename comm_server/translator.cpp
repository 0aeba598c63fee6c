/*
 * Translates scripts through an optional object on the window's thread; a failed call or
 * translation gives the script back unchanged.
 */
#include "comm_server/translator.h"

#include "platform/server.h"

namespace zenthra {

void CTranslator::Load()
{
    if (CreateInstance(CLSID_ZTLScript, m_translator).Failed())
        m_window.Tell("ZTLScript Object not Found");
}

CText CTranslator::Translate(const CText& script)
{
    // Shared, so the lambda keeps the text alive by itself.
    const auto text = std::make_shared<CText>(script);
    const bool called = m_window.Call([this, text] {
        if (std::string ztl; m_translator && m_translator->m_Script2ZTL(*text, ztl).Succeeded())
            *text = ztl;
    });
    return called ? *text : script;
}

} // namespace zenthra
