#pragma once

#include "simulator/motor/line_watch.h"
#include "simulator/motor/motor.h"

#include <deque>

namespace zenthra::sim {

struct Reply {
    std::string echo;
    std::string answer;
};

/// The motors on one line. The first echoes for all, and a command without a motor number goes to the motor
/// that was named last.
class CMotorChain {
public:
    CMotorChain(const MotorSetup& setup, int motors);

    Reply Hear(const std::string& line, bool refuseWrites = false);
    /// A line has arrived, whether or not the motors get to hear it.
    void Arrive(const std::string& line);

    /// One step of motor time for all. Gives what they said.
    std::string Step(bool lineHasRoom);
    bool NeedsTime() const;

    /// One more round of the streams that have no period.
    std::string FillLine();

    void PowerOff();
    void PowerOn();
    /// One motor alone, while the line is powered.
    void PowerCycle(int number);
    std::string TakeOutput();

    /// Numbers start at 1. Throws for a motor that is not there.
    CMotor& Motor(int number) { return m_motors.at(number - 1); }

    CLineWatch& Watch() { return m_watch; }

private:
    CMotor* Addressed();
    void Dispatch(const std::string& line, const Command& command, bool refuseWrites, std::string& answer);

    std::deque<CMotor> m_motors;
    CLineWatch m_watch;
    int m_addressed = 1;
    bool m_powered = true;
};

} // namespace zenthra::sim
