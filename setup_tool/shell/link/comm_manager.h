#pragma once

#include "common/text/text.h"
#include "interfaces/comm_port.h"

#include <memory>

namespace zenthra {

/// Ombrix's hold on the communication server. Each member is the ICommPort member of its name, except that it
/// throws CDispatchException on failure and returns a lone out-argument. GUI thread.
class CCommManager {
public:
    using Texts = std::span<const std::string>;
    using Numbers = std::span<const int>;

    /// False when the server is not installed. `sink` hears its events until Destroy().
    [[nodiscard]] bool Create(_ICommPortEvents& sink);
    void Destroy();

    // The link.

    void OpenCommPort(std::string_view setting)
    {
        ThrowIfFailed(m_port->OpenCommPort(setting));
        m_bClosed = false;
    }
    void CloseCommPort()
    {
        m_bClosed = true;
        ThrowIfFailed(m_port->CloseCommPort());
    }
    /// Ombrix has closed the port and not opened it since. The server would open it again underneath for an
    /// exchange, a file or a script, so those do not reach it then: an exchange times out, the rest go
    /// nowhere.
    bool IsClosed() const { return m_bClosed; }
    CText SearchXPort() { return Get<std::string>(&ICommPort::SearchXPort); }
    CText GetVersion() { return Get<std::string>(&ICommPort::GetVersion); }
    int Getm_WriteToLogFile() { return Get<int>(&ICommPort::get_m_WriteToLogFile); }
    void Setm_WriteToLogFile(int value) { ThrowIfFailed(m_port->put_m_WriteToLogFile(value)); }

    // Writing and reading at once.

    void SendCommPort(std::string_view text)
    {
        if (!m_bClosed)
            ThrowIfFailed(m_port->SendCommPort(text));
    }
    void SendFile(std::string_view text, int id)
    {
        if (!m_bClosed)
            ThrowIfFailed(m_port->SendFile(text, id));
    }
    CText ReadCommPort() { return Get<std::string>(&ICommPort::ReadCommPort); }
    void SendZTLBlock(std::string_view ztl, std::string_view wait, int& errorCode, int& value,
                      std::string& echo)
    {
        if (!m_bClosed) {
            ThrowIfFailed(m_port->SendZTLBlock(ztl, wait, errorCode, value, echo));
            return;
        }
        errorCode = vbTimeout;
        value = kTimedOut;
        echo.clear();
    }
    double TestCommDelay(int motor1, int motor2)
    {
        return Get<double>(&ICommPort::TestCommDelay, motor1, motor2);
    }
    int Getm_ZTLCheck() { return Get<int>(&ICommPort::get_m_ZTLCheck); }
    void Setm_ZTLCheck(int value) { ThrowIfFailed(m_port->put_m_ZTLCheck(value)); }

    // Queued lines.

    void SendZTL(std::string_view ztl, std::string_view wait, int slot, int id)
    {
        ThrowIfFailed(m_port->SendZTL(ztl, wait, slot, id));
    }
    void SendmZTL(Texts ztl, Texts wait, int dim, Numbers resultSlots, int id)
    {
        ThrowIfFailed(m_port->SendmZTL(ztl, wait, dim, resultSlots, id));
    }
    void SendcbZTL(std::string_view ztl, std::string_view wait, int slot, std::intptr_t callback, int id)
    {
        ThrowIfFailed(m_port->SendcbZTL(ztl, wait, slot, callback, id));
    }
    void SendbgZTL(std::string_view ztl, std::string_view wait, int slot, int id)
    {
        ThrowIfFailed(m_port->SendbgZTL(ztl, wait, slot, id));
    }
    void SendbgmZTL(Texts ztl, Texts wait, int dim, Numbers resultSlots, int id)
    {
        ThrowIfFailed(m_port->SendbgmZTL(ztl, wait, dim, resultSlots, id));
    }
    void SendcbbgZTL(std::string_view ztl, std::string_view wait, int slot, std::intptr_t callback, int id)
    {
        ThrowIfFailed(m_port->SendcbbgZTL(ztl, wait, slot, callback, id));
    }
    void SendSilentZTL(Texts ztl, Texts wait, int timeOutSeconds, int dim, int id)
    {
        ThrowIfFailed(m_port->SendSilentZTL(ztl, wait, timeOutSeconds, dim, id));
    }
    void ExecuteZTL(std::string_view ztl, int slot, int id)
    {
        ThrowIfFailed(m_port->ExecuteZTL(ztl, slot, id));
    }
    void ExecutemZTL(Texts ztl, Numbers resultSlots, int dim, Numbers ids)
    {
        ThrowIfFailed(m_port->ExecutemZTL(ztl, resultSlots, dim, ids));
    }
    void DeleteZTL() { ThrowIfFailed(m_port->DeleteZTL()); }
    void DeletebgZTL() { ThrowIfFailed(m_port->DeletebgZTL()); }
    void DeleteZTLOnQues(EventConstant queue, int id) { ThrowIfFailed(m_port->DeleteZTLOnQues(queue, id)); }
    int Getm_QueForeCount() { return Get<int>(&ICommPort::get_m_QueForeCount); }
    int Getm_QueBackCount() { return Get<int>(&ICommPort::get_m_QueBackCount); }
    int Getm_QueSilentCount() { return Get<int>(&ICommPort::get_m_QueSilentCount); }

    // Results, time and the scheduler.

    int Getm_Result(int index) { return Get<int>(&ICommPort::get_m_Result, index); }
    double Getm_Timing(int index) { return Get<double>(&ICommPort::get_m_Timing, index); }
    void SetMemoryLength(int length) { ThrowIfFailed(m_port->SetMemoryLength(length)); }
    void TimerStart() { ThrowIfFailed(m_port->TimerStart()); }
    double TimerStop() { return Get<double>(&ICommPort::TimerStop); }
    std::int16_t GetTimerInterval() { return Get<std::int16_t>(&ICommPort::get_TimerInterval); }
    void SetTimerInterval(std::int16_t value) { ThrowIfFailed(m_port->put_TimerInterval(value)); }
    std::int16_t Getm_BackForeRatio() { return Get<std::int16_t>(&ICommPort::get_m_BackForeRatio); }
    void Setm_BackForeRatio(std::int16_t value) { ThrowIfFailed(m_port->put_m_BackForeRatio(value)); }
    int Getm_SchedulerStyle() { return Get<int>(&ICommPort::get_m_SchedulerStyle); }
    void Setm_SchedulerStyle(int value) { ThrowIfFailed(m_port->put_m_SchedulerStyle(value)); }

    // Motors.

    void MotorStop(int motor, int id) { ThrowIfFailed(m_port->MotorStop(motor, id)); }
    void MotorEnable(int motor, int id) { ThrowIfFailed(m_port->MotorEnable(motor, id)); }
    void MotorDisable(int motor, int id) { ThrowIfFailed(m_port->MotorDisable(motor, id)); }
    void MotorQuery(int motor, int slot, int type, int id)
    {
        ThrowIfFailed(m_port->MotorQuery(motor, slot, type, id));
    }
    void MotorGoOrigin(int motor, int slot, int id) { ThrowIfFailed(m_port->MotorGoOrigin(motor, slot, id)); }
    void MotorExecBank(int motor, int bank, int dim, MotorExecuteBankConstant type, int id)
    {
        ThrowIfFailed(m_port->MotorExecBank(motor, bank, dim, type, id));
    }
    void MotorDynaExec(int motor, int dim, MotorExecuteBankConstant type, int id)
    {
        ThrowIfFailed(m_port->MotorDynaExec(motor, dim, type, id));
    }
    void MotorCP(int motor, int dim, MotorExecuteBankConstant type, int id)
    {
        ThrowIfFailed(m_port->MotorCP(motor, dim, type, id));
    }
    void MotorResponse(int motor, int altitude, int maxSpeed, int maxAcceleration, int dim,
                       MotorExecuteBankConstant type, int id)
    {
        ThrowIfFailed(m_port->MotorResponse(motor, altitude, maxSpeed, maxAcceleration, dim, type, id));
    }
    void RegisterEvents(int eventType, int motor, double timeOutSeconds)
    {
        ThrowIfFailed(m_port->RegisterEvents(eventType, motor, timeOutSeconds));
    }
    void DetectMotorCommunication(int memoryAddress)
    {
        ThrowIfFailed(m_port->DetectMotorCommunication(memoryAddress));
    }

    // Scripts.

    void RunScript(std::string_view bank)
    {
        if (!m_bClosed)
            ThrowIfFailed(m_port->RunScript(bank));
    }
    void RunMScript(Texts banks, int dim)
    {
        if (!m_bClosed)
            ThrowIfFailed(m_port->RunMScript(banks, dim));
    }
    void StopMScript(int bank) { ThrowIfFailed(m_port->StopMScript(bank)); }
    void ScriptStepExecute() { ThrowIfFailed(m_port->ScriptStepExecute()); }
    void BlockExecute(int flag) { ThrowIfFailed(m_port->BlockExecute(flag)); }
    int GetDisableBlock() { return Get<int>(&ICommPort::get_DisableBlock); }
    void SetDisableBlock(int value) { ThrowIfFailed(m_port->put_DisableBlock(value)); }
    int Getm_ScriptVar(int index) { return Get<int>(&ICommPort::get_m_ScriptVar, index); }
    void Setm_ScriptVar(int index, int value) { ThrowIfFailed(m_port->put_m_ScriptVar(index, value)); }
    CText Getm_TranslatedZTLScript(int index)
    {
        return Get<std::string>(&ICommPort::get_m_TranslatedZTLScript, index);
    }

private:
    template <class Value, class Getter, class... Index>
    Value Get(Getter getter, Index... index)
    {
        Value value{};
        ThrowIfFailed((*m_port.*getter)(index..., value));
        return value;
    }

    std::shared_ptr<ICommPort> m_port;
    bool m_bClosed = false;
};

} // namespace zenthra
