/*
 * Joins the motors of one line and decides which of them each command is for. The motor named last
 * stays addressed from line to line until another is named or the whole line loses power. Hear
 * offers a command to that motor's program recorder and otherwise hands it to Dispatch, which
 * shows it to the watch and has it executed. Text that comes with time is collected in the order
 * of the motors.
 */
#include "simulator/motor/motor_chain.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zenthra::sim {

CMotorChain::CMotorChain(const MotorSetup& setup, int motors)
{
    if (motors < 1 || motors > kMostMotors)
        throw std::invalid_argument("A line has 1 to 16 motors");
    // A CMotor can be neither copied nor moved, so each is built in place.
    for (int number = 1; number <= motors; ++number)
        m_motors.emplace_back(setup, number);
}

Reply CMotorChain::Hear(const std::string& line, bool refuseWrites)
{
    Reply reply;
    if (!m_powered)
        return reply;
    // Settled by the first motor before the commands run, so a line that changes the echo setting
    // is itself still treated by the old one.
    if (m_motors.front().Echoes())
        reply.echo = line + kLineEnd;

    bool startsLine = true;
    for (const Command& command : ParseCommands(line)) {
        const bool first = std::exchange(startsLine, false);
        // This is the motor named before the command; the command's own number counts only in
        // Dispatch. One that goes into a program therefore does not change who is addressed.
        CMotor* motor = Addressed();
        if (!motor || !motor->Record(command, first, refuseWrites))
            Dispatch(line, command, refuseWrites, reply.answer);
    }
    return reply;
}

void CMotorChain::Arrive(const std::string& line)
{
    // Follows the numbers in a copy, because the line has not been carried out yet.
    int addressed = m_addressed;
    for (const Command& command : ParseCommands(line)) {
        addressed = command.motor.value_or(addressed);
        if (addressed >= 1 && addressed <= std::ssize(m_motors))
            m_watch.Asked(command, addressed, Motor(addressed).Law());
    }
}

std::string CMotorChain::Step(bool lineHasRoom)
{
    if (!m_powered)
        return {};
    for (CMotor& motor : m_motors)
        motor.Step(lineHasRoom);
    return TakeOutput();
}

bool CMotorChain::NeedsTime() const
{
    return m_powered && std::ranges::any_of(m_motors, &CMotor::NeedsTime);
}

std::string CMotorChain::FillLine()
{
    if (!m_powered)
        return {};
    for (CMotor& motor : m_motors)
        motor.FillLine();
    return TakeOutput();
}

void CMotorChain::PowerOff()
{
    m_powered = false;
    m_addressed = 1;
    for (CMotor& motor : m_motors)
        motor.PowerOff();
}

void CMotorChain::PowerOn()
{
    // Switching on twice must not announce the motors again or age the gains that the watch
    // remembers.
    if (std::exchange(m_powered, true))
        return;
    for (CMotor& motor : m_motors) {
        motor.PowerOn();
        m_watch.PoweredOn(motor.Number());
    }
}

void CMotorChain::PowerCycle(int number)
{
    CMotor& motor = Motor(number);
    if (!m_powered)
        return;
    motor.PowerOff();
    motor.PowerOn();
    m_watch.PoweredOn(number);
}

std::string CMotorChain::TakeOutput()
{
    std::string output;
    for (CMotor& motor : m_motors)
        output += motor.TakeOutput();
    // The motors are emptied even without power, so their text is dropped and does not turn up
    // later.
    return m_powered ? output : std::string();
}

CMotor* CMotorChain::Addressed()
{
    return m_addressed >= 1 && m_addressed <= std::ssize(m_motors) ? &Motor(m_addressed) : nullptr;
}

void CMotorChain::Dispatch(const std::string& line, const Command& command, bool refuseWrites,
                           std::string& answer)
{
    // The mark at the end of a listing comes back with the program, perhaps to another motor. It names
    // nobody.
    if (command.name == "AA")
        return;
    m_addressed = command.motor.value_or(m_addressed);

    constexpr int kCountQuery = 84;
    CMotor* motor = Addressed();
    // Has to come before Execute, as the watch compares the command with what the motor holds
    // until then.
    if (motor)
        m_watch.Look(line, command, m_addressed, motor->Memory(), motor->Law());
    // Answered here because a motor does not know how many others there are.
    if (motor && command.name == "%" && command.index == kCountQuery) {
        answer += "maxAxisNo=" + std::to_string(m_motors.size()) + kLineEnd;
    } else if (motor) {
        motor->Execute(command, refuseWrites);
        const std::string said = motor->TakeOutput();
        m_watch.Answered(said, m_addressed, motor->Law());
        answer += said;
    }
}

} // namespace zenthra::sim
