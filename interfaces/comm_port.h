#pragma once

// Linkora: the communication server through which every client reaches the motors.

#include "platform/connection_point.h"
#include "platform/dispatch.h"
#include "platform/guid.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zenthra {

/// ProgID "Linkora.CommPort.1".
inline constexpr Guid CLSID_CommPort = MakeGuid("{5C1E7A34-92D6-4B0F-A8C3-6E41D07B29F5}");

/// The result of an exchange that got no answer. It is never a reading.
inline constexpr std::int32_t kTimedOut = -99999999;
/// The value of a registered motor event that did not come in time.
inline constexpr std::int32_t kEventMissed = -77777777;

inline constexpr std::int32_t kMaxMotors = 16;
inline constexpr std::int32_t kResultSlots = 1024;
/// For a line whose result nobody reads.
inline constexpr std::int32_t kScratchSlot = -1;

/// How a task ended, in OnComm and OnExecuteZTL; also names the queues of DeleteZTLOnQues.
enum EventConstant : std::int32_t {
    vbTimeout = -1,
    vbDirect = 0,
    vbForeGnd = 1,
    vbBackGnd = 2,
    vbExecute = 3,
    vbSilent = 4,
    vbBlock = 5,
};

/// What to sample during a motion: the number of the query.
enum MotorExecuteBankConstant : std::int32_t {
    vbPError = 95,
    vbPos = 96,
    vbVel = 97,
    vbTorq = 98,
    vbStatus = 99,
};

/// The bits of OnRS232.
enum CommPortEventConstant : std::int32_t {
    evRXCHAR = 1,
    evRXFLAG = 2,
    evTXEMPTY = 4,
    evCTS = 8,
    evDSR = 16,
    evRLSD = 32,
    evBREAK = 64,
    evERR = 128,
    evRING = 256,
};

enum ZtError : ResultCode {
    ztErrorOpenCommPortErr = 0x8004FFFF,
    ztSearchingBaudrateError = 0x8004FFFE,
    ztCanNotOpenCommPort = 0x8004FFFD,
    ztSendZTLError = 0x8004FFFC,
    ztGoesBeyondBoundary = 0x8004FFFB,
    ztCommPortNotOpen = 0x8004FFFA,
    ztWrongMotorID = 0x8004FFF9,
    ztAllocateMemoryError = 0x8004FFF8,
};

/// Called on the object's thread with a task's result. A line left in `next` is written at once.
using CompletionCallback = void (*)(std::int32_t value, std::string& next);

/// Events arrive on the object's thread while it pumps. A sink may call back into the object.
class _ICommPortEvents {
public:
    virtual ~_ICommPortEvents() = default;

    /// A queued line or a silent batch has ended; `commEvent` is an EventConstant.
    virtual void OnComm(std::int32_t /*commEvent*/, std::int32_t /*motor*/, std::int32_t /*id*/) {}
    /// One status poll of ExecuteZTL has ended.
    virtual void OnExecuteZTL(std::int32_t /*commEvent*/, std::int32_t /*motor*/, std::int32_t /*id*/) {}
    /// A motor has reported something, or something has happened to the link or to a script.
    virtual void OnMotorEvent(std::int32_t /*motorEvent*/, std::int32_t /*motor*/, std::int32_t /*value*/) {}
    /// A set of CommPortEventConstant bits, or 0 after SendZTLBlock.
    virtual void OnRS232(std::int32_t /*eventNo*/) {}
};

/// Call it on the thread that created the object. Members that wait pump that thread's messages.
class ICommPort : public IDispatch {
public:
    virtual CConnectionPoint<_ICommPortEvents>& Events() = 0;

    // The link.

    /// The setting is like "Com1 baud=38400 data=8 stop=1 parity=n", or names a device server.
    virtual Result OpenCommPort(std::string_view setting) = 0;
    virtual Result CloseCommPort() = 0;
    virtual Result GetCommPortList(std::int32_t& count, std::string& names) = 0;
    virtual Result SearchXPort(std::string& list) = 0;
    virtual Result GetVersion(std::string& version) = 0;
    /// 0: no traffic log; 1: "log.dat"; 2: a file named for the date and time.
    virtual Result get_m_WriteToLogFile(std::int32_t& value) = 0;
    virtual Result put_m_WriteToLogFile(std::int32_t value) = 0;

    // Writing and reading at once.

    virtual Result SendCommPort(std::string_view text) = 0;
    virtual Result SendFile(std::string_view text, std::int32_t id) = 0;
    /// Takes what has been received since the last read.
    virtual Result ReadCommPort(std::string& text) = 0;
    /// One exchange, pumping while it waits. When it cannot run it succeeds and leaves the out-arguments
    /// alone.
    virtual Result SendZTLBlock(std::string_view ztl, std::string_view wait, std::int32_t& errorCode,
                                std::int32_t& value, std::string& echo) = 0;
    virtual Result TestCommDelay(std::int32_t motor1, std::int32_t motor2, double& seconds) = 0;
    virtual Result get_m_ZTLCheck(std::int32_t& value) = 0;
    virtual Result put_m_ZTLCheck(std::int32_t value) = 0;

    // Queued lines. `slot` takes the result, and `id` comes back in the event. Arrays count up to `dim`
    // entries.

    virtual Result SendZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                           std::int32_t id) = 0;
    virtual Result SendmZTL(std::span<const std::string> ztl, std::span<const std::string> wait,
                            std::int32_t dim, std::span<const std::int32_t> resultSlots, std::int32_t id) = 0;
    /// `callback` is the address of a CompletionCallback.
    virtual Result SendcbZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                             std::intptr_t callback, std::int32_t id) = 0;
    virtual Result SendbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                             std::int32_t id) = 0;
    virtual Result SendbgmZTL(std::span<const std::string> ztl, std::span<const std::string> wait,
                              std::int32_t dim, std::span<const std::int32_t> resultSlots,
                              std::int32_t id) = 0;
    virtual Result SendcbbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                               std::intptr_t callback, std::int32_t id) = 0;
    virtual Result SendSbgZTL(std::string_view ztl, std::string_view wait, std::int32_t slot,
                              std::int32_t id) = 0;
    virtual Result SendSilentZTL(std::span<const std::string> ztl, std::span<const std::string> wait,
                                 std::int32_t timeOutSeconds, std::int32_t dim, std::int32_t id) = 0;
    virtual Result ExecuteZTL(std::string_view ztl, std::int32_t slot, std::int32_t id) = 0;
    virtual Result ExecutemZTL(std::span<const std::string> ztl, std::span<const std::int32_t> resultSlots,
                               std::int32_t dim, std::span<const std::int32_t> ids) = 0;
    virtual Result DeleteZTL() = 0;
    virtual Result DeletebgZTL() = 0;
    virtual Result DeleteZTLOnQues(EventConstant queue, std::int32_t id) = 0;
    virtual Result get_m_QueForeCount(std::int32_t& value) = 0;
    virtual Result get_m_QueBackCount(std::int32_t& value) = 0;
    virtual Result get_m_QueSilentCount(std::int32_t& value) = 0;

    // Results and time.

    virtual Result get_m_Result(std::int32_t index, std::int32_t& value) = 0;
    virtual Result get_m_Timing(std::int32_t index, double& value) = 0;
    virtual Result SetMemoryLength(std::int32_t length) = 0;
    virtual Result TimerStart() = 0;
    virtual Result TimerStop(double& seconds) = 0;

    // The scheduler.

    virtual Result get_TimerInterval(std::int16_t& value) = 0;
    virtual Result put_TimerInterval(std::int16_t value) = 0;
    virtual Result get_m_BackForeRatio(std::int16_t& value) = 0;
    virtual Result put_m_BackForeRatio(std::int16_t value) = 0;
    virtual Result get_m_TimeIntervalSBG(std::int32_t& value) = 0;
    virtual Result put_m_TimeIntervalSBG(std::int32_t value) = 0;
    virtual Result get_m_SchedulerStyle(std::int32_t& value) = 0;
    virtual Result put_m_SchedulerStyle(std::int32_t value) = 0;

    // Motors.

    virtual Result MotorStop(std::int32_t motor, std::int32_t id) = 0;
    virtual Result MotorEnable(std::int32_t motor, std::int32_t id) = 0;
    virtual Result MotorDisable(std::int32_t motor, std::int32_t id) = 0;
    virtual Result MotorQuery(std::int32_t motor, std::int32_t slot, std::int32_t type, std::int32_t id) = 0;
    virtual Result MotorGoOrigin(std::int32_t motor, std::int32_t slot, std::int32_t id) = 0;
    virtual Result MotorExecBank(std::int32_t motor, std::int32_t bank, std::int32_t dim,
                                 MotorExecuteBankConstant type, std::int32_t id) = 0;
    virtual Result MotorDynaExec(std::int32_t motor, std::int32_t dim, MotorExecuteBankConstant type,
                                 std::int32_t id) = 0;
    virtual Result MotorCP(std::int32_t motor, std::int32_t dim, MotorExecuteBankConstant type,
                           std::int32_t id) = 0;
    virtual Result MotorResponse(std::int32_t motor, std::int32_t altitude, std::int32_t maxSpeed,
                                 std::int32_t maxAcceleration, std::int32_t dim,
                                 MotorExecuteBankConstant type, std::int32_t id) = 0;
    virtual Result RegisterEvents(std::int32_t eventType, std::int32_t motor, double timeOutSeconds) = 0;
    virtual Result DetectMotorCommunication(std::int32_t memoryAddress) = 0;
    virtual Result get_m_MotorStatus(std::int32_t index, std::int32_t& value) = 0;
    virtual Result put_m_MotorStatus(std::int32_t index, std::int32_t value) = 0;

    // Scripts.

    virtual Result RunScript(std::string_view bank) = 0;
    virtual Result RunMScript(std::span<const std::string> banks, std::int32_t dim) = 0;
    virtual Result StopMScript(std::int32_t bank) = 0;
    virtual Result ScriptStepExecute() = 0;
    /// Unless `flag` is 0, pumps until DisableBlock is put to 0 or a BlockReleaseMessage() is run.
    virtual Result BlockExecute(std::int32_t flag) = 0;
    /// For any thread to post to a window of the object's thread. It ends the block and lets a script go on.
    virtual std::function<void()> BlockReleaseMessage() = 0;
    virtual Result get_DisableBlock(std::int32_t& value) = 0;
    virtual Result put_DisableBlock(std::int32_t value) = 0;
    virtual Result get_m_ScriptVar(std::int32_t index, std::int32_t& value) = 0;
    virtual Result put_m_ScriptVar(std::int32_t index, std::int32_t value) = 0;
    virtual Result get_m_TranslatedZTLScript(std::int32_t index, std::string& value) = 0;

    // The lines of a serial port.

    virtual Result get_m_RTS(std::int32_t& value) = 0;
    virtual Result put_m_RTS(std::int32_t value) = 0;
    virtual Result get_m_DTR(std::int32_t& value) = 0;
    virtual Result put_m_DTR(std::int32_t value) = 0;
    virtual Result get_m_RS232State(std::int32_t& value) = 0;
    virtual Result get_m_CTS(std::int32_t& value) = 0;

    // The pins of a device server.

    virtual Result get_m_Direction(std::int32_t& value) = 0;
    virtual Result put_m_Direction(std::int32_t value) = 0;
    virtual Result get_m_ActiveLevel(std::int32_t& value) = 0;
    virtual Result put_m_ActiveLevel(std::int32_t value) = 0;
    virtual Result get_m_States(std::int32_t& value) = 0;
    virtual Result put_m_States(std::int32_t value) = 0;
    virtual Result get_m_GPIONo(std::int32_t& value) = 0;

    // Modbus.

    virtual Result WriteByte(std::span<const std::uint8_t> bytes, std::int32_t length) = 0;
    virtual Result WriteString(std::string_view hex) = 0;
    virtual Result ReadString(std::string& hex) = 0;
    virtual Result AscToModbus(std::string_view command, std::int32_t station, std::int32_t function,
                               std::int32_t address, std::string& frame) = 0;
    virtual Result AscToModBusPLC(std::string_view command, std::int32_t station, std::int32_t function,
                                  std::int32_t address, std::string& frame) = 0;
    virtual Result ZTL_CRC(std::string& command) = 0;

    Result Invoke(DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result) final;
};

} // namespace zenthra
