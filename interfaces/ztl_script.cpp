/*
 * Routes dispatch identifier 1 to m_Script2ZTL() through a one-entry member table that
 * InvokeByTable() works from.
 */
#include "interfaces/ztl_script.h"

#include "platform/dispatch_table.h"

namespace zenthra {

Result IZTLScript::Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result)
{
    static constexpr DispatchEntry<IZTLScript> kMembers[] = {Method<&IZTLScript::m_Script2ZTL>(1)};
    return InvokeByTable(*this, kMembers, id, kind, arguments, result);
}

} // namespace zenthra
