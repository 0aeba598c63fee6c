#pragma once

#include "platform/result.h"
#include "platform/variant.h"

#include <span>

namespace zenthra {

using DispId = std::int32_t;

enum class InvokeKind { Method, Get, Put };

/// What every object of a server offers: its members by number. Objects are held by std::shared_ptr, and
/// std::dynamic_pointer_cast reaches their other interfaces.
class IDispatch {
public:
    virtual ~IDispatch() = default;

    /// Calls a member. Out-arguments are written back into `arguments`; the value of a get goes to `result`.
    virtual Result Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result) = 0;
};

} // namespace zenthra
