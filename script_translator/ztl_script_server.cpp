#include "interfaces/ztl_script.h"
#include "platform/server_module.h"
#include "script_translator/script_translator.h"

namespace zenthra {
namespace {

class CZTLScript final : public IZTLScript {
public:
    Result m_Script2ZTL(std::string_view script, std::string& ztl) override
    {
        ztl = m_translator.Translate(script).Str();
        return {};
    }

private:
    ScriptTranslator m_translator;
};

constexpr ClassEntry kClasses[] = {
    {CLSID_ZTLScript, "ZTLScript1.ZTLScript.1", "ZTLScript1.ZTLScript", "ZTLScript Class",
     &Create<CZTLScript>},
};

} // namespace
} // namespace zenthra

ZENTHRA_EXPORT_SERVER(zenthra::kClasses)
