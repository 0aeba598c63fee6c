#pragma once

#include "setup_tool/factory/reset/motor_queries.h"
#include "setup_tool/factory/reset/parameter_text.h"

namespace zenthra {

/// What a motor is to hold after its reset. Of what is not given it keeps its own.
struct ResetOrder {
    ParameterList parameters;
    /// What follows "W=" to open the protected parameters.
    CText writeEnableCode;
    CText productId;
    std::optional<CText> interfaceCode;
    /// A new serial number, counted as used before the order is given.
    std::optional<SerialNumber> serial;
    std::optional<MotorPasswords> passwords;
};

/// Whoever runs a reset.
class IResetOperator {
public:
    virtual ~IResetOperator() = default;

    virtual void ShowStatus(const CText& text) = 0;
    /// The motor has been read, and nothing has been written yet.
    virtual void OnMotorRead(const MotorBackup& motor) = 0;
    /// The motor has no serial number and the order gives it none: the one to give it after all, if any,
    /// already counted as used.
    virtual std::optional<SerialNumber> AskForSerial() = 0;
    /// The motor may hold this serial number and the file: it has `confirmed` everything, or else the reset
    /// failed after the number or the stored file had reached it. `passwords` are those that it reported
    /// last, or that it was given when it did not answer.
    virtual void OnMotorWritten(const SerialNumber& serial, bool confirmed,
                                const MotorPasswords& passwords) = 0;
    /// The reset has ended before the serial number of its order, counted as used, went to the motor.
    virtual void OnSerialUnused(const SerialNumber& serial) = 0;
};

/// One reset of the motor on the link: calibrate, write, read back, store. When a step fails, the user is
/// told and, unless the motor has stored the file already, the old K parameters are put back. GUI thread;
/// it pumps.
class CResetProcedure {
public:
    CResetProcedure(CCommLink& link, IResetOperator& user, ResetOrder order);

    /// Whatever the outcome, it ends by locking the motor.
    void Run();

    /// The motor has announced itself: a calibration has ended, or else its power has failed.
    void OnPowerOn() { m_bAnnounced = true; }
    /// The port has gone, with the motor perhaps unlocked.
    void OnPortLost() { m_bPortLost = true; }
    /// Whether the port was closed or lost on the way, so that the motor may be left unlocked.
    bool LostPort() const;

private:
    bool Reset();
    bool BackUp();
    bool CalibrateCurrentSensor();
    std::optional<CurrentOffsets> RunCalibration();

    bool Write();
    ParameterList Identification() const;
    bool OfferSerial();
    bool SetPasswords(const MotorPasswords& passwords);
    void Restore();

    bool SendAndVerify(const ParameterList& entries);
    bool SendField(const ParameterEntry& entry);
    bool SendBank(const ParameterEntry& bank);
    bool ReadBack(const ParameterEntry& entry);
    bool Fail(const CText& what);
    void TellPortLost();

    CCommLink& m_link;
    IResetOperator& m_user;
    ResetOrder m_order;
    MotorBackup m_backup;
    MotorPasswords m_ownPasswords;
    /// What the motor was last read to hold, which a refused write leaves as it was; what was written to it
    /// when it did not answer.
    MotorPasswords m_heldPasswords;
    bool m_bAnnounced = false;
    /// The new serial number may have reached the motor.
    bool m_bSerialSent = false;
    bool m_bStored = false;
    bool m_bPortLost = false;
    bool m_bToldPortLost = false;
};

} // namespace zenthra
