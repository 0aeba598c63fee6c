#pragma once

#include "simulator/motor/bank_run.h"
#include "simulator/motor/experiment.h"
#include "simulator/motor/listings.h"
#include "simulator/motor/program_recorder.h"

namespace zenthra::sim {

/// One motor: commands and time go in, text comes out. It knows no thread, clock or port.
///
/// motor.cpp has its commands and memory, motor_motion.cpp what takes time, motor_queries.cpp its answers.
class CMotor {
public:
    CMotor(const MotorSetup& setup, int number);
    CMotor(const CMotor&) = delete;
    CMotor& operator=(const CMotor&) = delete;

    /// Whether the command went into a program that is being written, and so is not to be carried out.
    bool Record(const Command& command, bool startsLine, bool refuseWrites);
    void Execute(const Command& command, bool refuseWrites);

    /// One step of motor time. Samples and experiments wait while the line has no room for them.
    void Step(bool lineHasRoom);
    bool NeedsTime() const;

    /// Sends a sample if the stream has no period, and so takes whatever room the line has.
    void FillLine();

    /// What the motor has said since the last call.
    std::string TakeOutput();

    void PowerOff();
    void PowerOn();

    bool Echoes() const { return m_firmware.Echoes(m_memory); }
    ControlLaw Law() const { return m_firmware.law; }
    int Number() const { return m_number; }
    MotorState State() const;
    const MotorMemory& Memory() const { return m_memory; }
    const MotorMemory& StoredMemory() const { return m_stored; }

    void SetValue(const std::string& name, std::int32_t value);
    void SetProgram(std::map<int, std::string> MotorMemory::*programs, int number, const std::string& lines);
    void SetPosition(std::int32_t position) { m_axis.HaltAt(position); }
    void SetInputs(int inputs);
    void SetLoad(const Load& load) { m_load = load; }
    void SetSensorDrift(int counts) { m_sensorDrift = counts; }

private:
    /// The bits of K23 that make the motor report of its own accord.
    enum class Reports { Status = 1, Inputs = 2, Outputs = 4 };

    // Commands.
    void Write(const Command& command);
    void Unlock(const Command& command);
    void Store(const Command& command);
    void BeginProgram(const Command& command);
    void SwitchOutput(const Command& command);
    void Calibrate(const Command& command);
    void Enable(const Command& command);
    void Disable(const Command& command);
    void StartMove(const Command& command);
    void StartPath(const Command& command);
    void GoToOrigin(const Command& command);
    void Stop(const Command& command);
    void RunBank(const Command& command);
    void PauseBank(const Command& command);
    void StepBank(const Command& command);
    void SetExperiment(const Command& command);
    void StartExperiment(const Command& command);
    void AnswerQuery(const Command& command);
    void AnswerServiceQuery(const Command& command);
    void AnswerByName(const Command& command);

    // Time.
    bool BeginMotion();
    void MoveTo(double target, const char* speed, const char* acceleration);
    void ApplyProfile(const char* speed, const char* acceleration);
    void StepAxis();
    void StepBankRun();
    void StepExperiment();
    void StepStream(bool lineHasRoom);
    void Abandon();

    // Answers.
    std::string Reading(int query) const;
    std::optional<double> StreamedValue() const;
    double Current() const;
    MotorStatus Status() const;
    std::string Secrets() const;
    void Say(const std::string& line) { m_output += line + kLineEnd; }
    void SayEvent(const std::string& keyword) { Say(keyword + '.' + std::to_string(m_number)); }
    void ReportStatus();
    bool Wants(Reports reports) const { return (Value("K23") & static_cast<int>(reports)) != 0; }
    std::int32_t Value(const char* name) const { return m_memory.values.at(name); }
    CListings Listings() const { return {m_firmware, m_memory, m_number}; }

    const int m_number;
    const Firmware m_firmware;
    const std::int32_t m_factoryCode;
    MotorMemory m_memory;
    MotorMemory m_stored;
    Access m_access = Access::Locked;
    bool m_refusesWrites = false;
    CProgramRecorder m_recorder{m_firmware, m_memory};
    std::string m_output;

    Load m_load;
    CAxis m_axis;
    bool m_enabled = true;
    bool m_followsSingleValues = false; ///< The move in hand takes a new "S." or "A." at once.
    bool m_seeksOrigin = false;
    std::optional<CBankRun> m_bankRun;
    ExperimentSettings m_experimentSettings;
    std::optional<CExperiment> m_experiment;

    int m_inputs = 0;
    int m_outputs = 0;
    int m_calibrationTimeLeft = 0;
    int m_calibrations = 0;
    int m_sensorDrift = 1;
    std::int64_t m_sinceSample = 0;
    std::int64_t m_samplesSent = 0;
};

} // namespace zenthra::sim
