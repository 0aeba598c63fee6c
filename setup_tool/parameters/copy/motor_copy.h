#pragma once

#include "setup_tool/parameters/motor/motor_data.h"

#include <functional>
#include <optional>

namespace zenthra {

class CCommLink;

/// Copies one motor's parameters and programs to others, and checks each copy. It tells the user of its
/// outcome itself. GUI thread; it pumps.
class CMotorCopy {
public:
    using ShowStatus = std::function<void(const CText&)>;

    /// Whether the motors are of the maker's line is what the frame knows of them.
    CMotorCopy(CCommLink& link, Generation generation, bool vendorMotor, ShowStatus showStatus);

    void ReadSource(int motor);
    /// Only a source that was read whole counts.
    bool HasSource() const { return m_source.has_value(); }
    /// Returns whether it has written to the motor, whatever came of it.
    bool CopyTo(int motor);

private:
    bool ReadSourceSizes(int motor, CTableLayout& layout);
    bool ReadSizes(int motor, CTableLayout& layout);
    std::optional<CMotorData> ReadMotor(int motor, const CTableLayout& layout);
    bool VerifyCopy(int motor);

    CCommLink& m_link;
    Generation m_generation;
    bool m_bVendorMotor;
    ShowStatus m_showStatus;
    std::optional<CMotorData> m_source;
    CTableLayout m_destinationLayout;
};

} // namespace zenthra
