/*
 * Presents the server to its clients as one object that holds little state of its own. A call is
 * turned into arguments for a part of the shared core, and what that part yields is copied to the
 * output parameters. The constructor starts the core and the destructor shuts it down, while a
 * call that is still running can keep the core's memory alive through a shared pointer of its own.
 * Most settings live in the core, so one snapshot of them serves for saving and for telling
 * whether anything has changed.
 */
#pragma once

#include "interfaces/comm_port.h"
#include "interfaces/persist_stream.h"

#include <memory>

namespace zenthra {

// A forward declaration is enough for a shared_ptr member, and it spares those who include this
// header the whole core. Code that reaches into the core includes comm_core.h itself.
struct CCommCore;

/// The server's one class: it hands each member of the interface to the part that does the job.
class CommPort final : public ICommPort, public IPersistStreamInit {
public:
    CommPort();
    // A copy would share the core, and the first of the two to be destroyed would shut it down for
    // the other.
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;
    ~CommPort() override;

    // The returned connection point belongs to the core's window, so the reference must not be
    // used once the core is gone.
    CConnectionPoint<_ICommPortEvents>& Events() override;
    Result OpenCommPort(std::string_view setting) override;
    Result CloseCommPort() override;
    Result GetCommPortList(std::int32_t& count, std::string& names) override;
    Result SearchXPort(std::string& list) override;
    Result GetVersion(std::string& version) override;
    Result get_m_WriteToLogFile(std::int32_t& value) override;
    Result put_m_WriteToLogFile(std::int32_t value) override;
    // Hands the text over at once, without a place in a queue; the result is that of the core's
    // command.
    Result SendCommPort(std::string_view text) override;
    // `id` is accepted for the sake of the interface and ignored.
    Result SendFile(std::string_view text, std::int32_t id) override;
    Result ReadCommPort(std::string& text) override;
    // The three outputs are also inputs in effect: without an outcome they keep what the caller
    // put there, and `value` also keeps it when the outcome carries no number.
    Result SendZTLBlock(std::string_view ztl, std::string_view wait, std::int32_t& errorCode,
                        std::int32_t& value, std::string& echo) override;
    // Gives the absolute difference of the two round trips, so the order of the motors does not
    // change its sign: 0.012 and 0.015 give 0.003.
    Result TestCommDelay(std::int32_t motor1, std::int32_t motor2, double& seconds) override;
    Result get_m_ZTLCheck(std::int32_t& value) override;
    Result put_m_ZTLCheck(std::int32_t value) override;
    Result SendZTL(std::string_view ztl, std::string_view wait, std::int32_t slot, std::int32_t id) override;
    // `dim` is an upper limit. The shortest of the three arrays limits the lines as well, and a
    // negative `dim` sends none.
    Result SendmZTL(std::span<const std::string> ztl, std::span<const std::string> wait, std::int32_t dim,
                    std::span<const std::int32_t> resultSlots, std::int32_t id) override;
    // `callback` is the address of a function carried as an integer, with 0 for none. It must have
    // the signature of CompletionCallback, since nothing converts between the two.
    Result SendcbZTL(std::string_view ztl, std::string_view wait, std::int32_t slot, std::intptr_t callback,
                     std::int32_t id) override;
    // The same as SendcbbgZTL() without a callback.
    Result SendbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                     std::int32_t id) override;
    Result SendbgmZTL(std::span<const std::string> ztl, std::span<const std::string> wait, std::int32_t dim,
                      std::span<const std::int32_t> resultSlots, std::int32_t id) override;
    Result SendcbbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot, std::intptr_t callback,
                       std::int32_t id) override;
    // Differs from SendbgZTL() in the queue that it uses, not in the kind of task.
    Result SendSbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                      std::int32_t id) override;
    Result SendSilentZTL(std::span<const std::string> ztl, std::span<const std::string> wait,
                         std::int32_t timeOutSeconds, std::int32_t dim, std::int32_t id) override;
    Result ExecuteZTL(std::string_view ztl, std::int32_t slot, std::int32_t id) override;
    // Each line has an id of its own here, unlike SendmZTL(), where one id serves for all lines.
    // The shortest array limits the count.
    Result ExecutemZTL(std::span<const std::string> ztl, std::span<const std::int32_t> resultSlots,
                       std::int32_t dim, std::span<const std::int32_t> ids) override;
    Result DeleteZTL() override;
    Result DeletebgZTL() override;
    Result DeleteZTLOnQues(EventConstant queue, std::int32_t id) override;
    Result get_m_QueForeCount(std::int32_t& value) override;
    Result get_m_QueBackCount(std::int32_t& value) override;
    Result get_m_QueSilentCount(std::int32_t& value) override;
    Result get_m_Result(std::int32_t index, std::int32_t& value) override;
    Result get_m_Timing(std::int32_t index, double& value) override;
    Result SetMemoryLength(std::int32_t length) override;
    Result TimerStart() override;
    Result TimerStop(double& seconds) override;
    Result get_TimerInterval(std::int16_t& value) override;
    // Load() applies a stored interval through this setter, so it has to accept whatever
    // StoredProperties() wrote.
    Result put_TimerInterval(std::int16_t value) override;
    Result get_m_BackForeRatio(std::int16_t& value) override;
    Result put_m_BackForeRatio(std::int16_t value) override;
    Result get_m_TimeIntervalSBG(std::int32_t& value) override;
    Result put_m_TimeIntervalSBG(std::int32_t value) override;
    Result get_m_SchedulerStyle(std::int32_t& value) override;
    Result put_m_SchedulerStyle(std::int32_t value) override;
    // The members for one motor write its number into a command text and then take the same way as
    // a line from the client.
    Result MotorStop(std::int32_t motor, std::int32_t id) override;
    Result MotorEnable(std::int32_t motor, std::int32_t id) override;
    Result MotorDisable(std::int32_t motor, std::int32_t id) override;
    Result MotorQuery(std::int32_t motor, std::int32_t slot, std::int32_t type, std::int32_t id) override;
    Result MotorGoOrigin(std::int32_t motor, std::int32_t slot, std::int32_t id) override;
    Result MotorExecBank(std::int32_t motor, std::int32_t bank, std::int32_t dim,
                         MotorExecuteBankConstant type, std::int32_t id) override;
    Result MotorDynaExec(std::int32_t motor, std::int32_t dim, MotorExecuteBankConstant type,
                         std::int32_t id) override;
    Result MotorCP(std::int32_t motor, std::int32_t dim, MotorExecuteBankConstant type,
                   std::int32_t id) override;
    // Sends target, speed and acceleration first, and then starts the move and its sampling.
    Result MotorResponse(std::int32_t motor, std::int32_t altitude, std::int32_t maxSpeed,
                         std::int32_t maxAcceleration, std::int32_t dim, MotorExecuteBankConstant type,
                         std::int32_t id) override;
    Result RegisterEvents(std::int32_t eventType, std::int32_t motor, double timeOutSeconds) override;
    Result DetectMotorCommunication(std::int32_t memoryAddress) override;
    Result get_m_MotorStatus(std::int32_t index, std::int32_t& value) override;
    Result put_m_MotorStatus(std::int32_t index, std::int32_t value) override;
    Result RunScript(std::string_view bank) override;
    Result RunMScript(std::span<const std::string> banks, std::int32_t dim) override;
    Result StopMScript(std::int32_t bank) override;
    Result ScriptStepExecute() override;
    Result BlockExecute(std::int32_t flag) override;
    std::function<void()> BlockReleaseMessage() override;
    Result get_DisableBlock(std::int32_t& value) override;
    Result put_DisableBlock(std::int32_t value) override;
    Result get_m_ScriptVar(std::int32_t index, std::int32_t& value) override;
    Result put_m_ScriptVar(std::int32_t index, std::int32_t value) override;
    Result get_m_TranslatedZTLScript(std::int32_t index, std::string& value) override;
    Result get_m_RTS(std::int32_t& value) override;
    Result put_m_RTS(std::int32_t value) override;
    Result get_m_DTR(std::int32_t& value) override;
    Result put_m_DTR(std::int32_t value) override;
    Result get_m_RS232State(std::int32_t& value) override;
    Result get_m_CTS(std::int32_t& value) override;
    Result get_m_Direction(std::int32_t& value) override;
    Result put_m_Direction(std::int32_t value) override;
    Result get_m_ActiveLevel(std::int32_t& value) override;
    Result put_m_ActiveLevel(std::int32_t value) override;
    Result get_m_States(std::int32_t& value) override;
    Result put_m_States(std::int32_t value) override;
    Result get_m_GPIONo(std::int32_t& value) override;
    Result WriteByte(std::span<const std::uint8_t> bytes, std::int32_t length) override;
    Result WriteString(std::string_view hex) override;
    Result ReadString(std::string& hex) override;
    Result AscToModbus(std::string_view command, std::int32_t station, std::int32_t function,
                       std::int32_t address, std::string& frame) override;
    Result AscToModBusPLC(std::string_view command, std::int32_t station, std::int32_t function,
                          std::int32_t address, std::string& frame) override;
    Result ZTL_CRC(std::string& command) override;

    bool IsDirty() const override;
    // Either applies all the stored values or, when it fails, none of them.
    Result Load(CArchiveReader& stream) override;
    Result Save(CArchiveWriter& stream, bool clearDirty) override;

private:
    /// A member that can pump holds the core through this, since the object itself may be gone afterwards.
    std::shared_ptr<CCommCore> Core() const { return m_core; }
    // The settings as bytes in the format of the stream. Save() writes them and IsDirty() compares
    // them, so a setting left out here is neither kept nor noticed.
    std::string StoredProperties() const;

    // Being const, the pointer refers to the same core from construction to destruction, so no
    // member has to check it for null.
    const std::shared_ptr<CCommCore> m_core;
    /// The size that a container gave the control, in hundredths of a millimetre. It is never shown.
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    // Kept in the object like the size, whereas the other stored settings are read from the core.
    std::int32_t m_schedulerStyle = 0;
    // The bytes as they were at construction, at the last successful Load() or at the last Save()
    // that cleared the modified state, whichever came last.
    std::string m_savedProperties;
};

} // namespace zenthra
