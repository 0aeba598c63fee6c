#pragma once

#include "common/text/text.h"
#include "setup_tool/design/model/settings_file.h"
#include "setup_tool/design/model/tuning.h"

namespace zenthra {

/// What the stiffness view keeps from one use to the next.
struct StiffnessSettings {
    static constexpr const char* kFileName = "TuningZT2.ini";

    std::int32_t slider = kStiffnessScale.initial;
    CText motorType = "200W";
    CText motorId = "1";

    /// The id becomes part of commands, so it must be a motor's number and nothing else.
    bool NamesMotor() const
    {
        const std::int32_t number = motorId.ToLong();
        return number >= 1 && number <= 16 && CText(number) == motorId;
    }

    template <class Archive>
    void Serialize(Archive& archive)
    {
        archive(slider, motorType, motorId);
        EndRecord(archive, NamesMotor());
    }
};

} // namespace zenthra
