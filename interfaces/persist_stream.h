#pragma once

#include "platform/archive.h"
#include "platform/result.h"

namespace zenthra {

/// The first field of every property stream. A stream of a later version is refused.
inline constexpr std::uint32_t kPropertyStreamVersion = 0x300;

/// The stored properties of a control. Reach it from the control with std::dynamic_pointer_cast.
class IPersistStreamInit {
public:
    virtual ~IPersistStreamInit() = default;

    /// Whether a property has changed since the last load, or the last save that cleared the mark.
    virtual bool IsDirty() const = 0;
    virtual Result Load(CArchiveReader& stream) = 0;
    virtual Result Save(CArchiveWriter& stream, bool clearDirty) = 0;
};

} // namespace zenthra
