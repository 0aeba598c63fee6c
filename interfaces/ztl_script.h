#pragma once

// ZTLScript1: translates the keyword-call script notation into ZTL.

#include "platform/dispatch.h"
#include "platform/guid.h"

#include <string>
#include <string_view>

namespace zenthra {

/// ProgID "ZTLScript1.ZTLScript.1".
inline constexpr Guid CLSID_ZTLScript = MakeGuid("{F612A188-1CBA-4E08-B16F-169E5041D525}");

/// One translation at a time, on the thread that created the object.
class IZTLScript : public IDispatch {
public:
    /// Translates a script. A faulty call is reported in a message box and left out; the result is a success.
    /// A text that holds "K37" also sets, for later calls too, the speed unit that circles are computed with.
    virtual Result m_Script2ZTL(std::string_view script, std::string& ztl) = 0;

    Result Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result) final;
};

} // namespace zenthra
