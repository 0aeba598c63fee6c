#pragma once

// What the factory asks of the one motor on the link. Each question pumps, and gives nothing when no whole
// answer comes: silence never reads as a value.

#include "setup_tool/factory/records/serial_number.h"

#include <map>
#include <optional>
#include <vector>

namespace zenthra {

class CCommLink;

/// Every line of the factory names the one motor on the link, so that a line that another window sent for
/// another motor meanwhile cannot turn the rest of a reset to that one.
inline constexpr int kResetMotor = 1;

inline constexpr const char* kWriteDisableLine = "W=0";

struct MotorStatus {
    /// Something came back, if only an echo.
    bool powered = false;
    /// It stands still and may be reset.
    bool inPosition = false;
};

/// The query is "?99".
MotorStatus ReadMotorStatus(CCommLink& link, const CText& query);

struct ParameterReading {
    /// As the motor said it: "K20.1=0".
    CText line;
    std::int32_t value = 0;
};

std::optional<ParameterReading> ReadParameter(CCommLink& link, const CText& name);
std::optional<SerialParameters> ReadSerialParameters(CCommLink& link);
/// The steps of a bank's program, without ".1".
std::vector<CText> ListBank(CCommLink& link, const CText& number);

/// A motor's K parameters before a reset, and the means of putting them back.
struct MotorBackup {
    /// By name. K0, K2, K15, K16 and K19 are always there.
    std::map<CText, std::int32_t> m_nK;
    /// The "?87" dump from its first K on.
    CText m_strMotorDump;

    SerialParameters Serial() const { return {.k2 = m_nK.at("K2"), .k19 = m_nK.at("K19")}; }
};

/// Unlocks the motor with its own password, and reads its dump.
std::optional<MotorBackup> ReadMotorKValues(CCommLink& link);

struct MotorPasswords {
    /// K0 and K15, as they are to be written.
    CText motor;
    CText agent;
};

/// Unlocks the motor as well.
std::optional<MotorPasswords> ReadMotorPasswords(CCommLink& link);

struct CurrentOffsets {
    std::int32_t ia = 0;
    std::int32_t ib = 0;
};

std::optional<CurrentOffsets> ReadCurrentOffsets(CCommLink& link);

} // namespace zenthra
