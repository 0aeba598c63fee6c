#include "simulator/rig.h"

#include "simulator/world.h"

#include <algorithm>

namespace zenthra::sim {

CRig::CRig(const RigSetup& setup) : m_world(std::make_unique<CWorld>(setup)) {}

CRig::~CRig() = default;

int CRig::ComPort() const
{
    return m_world->Call([&] { return m_world->Serial().Port(); });
}

int CRig::TcpPort() const
{
    return m_world->Call([&] { return m_world->DeviceServer().Port(); });
}

std::string CRig::SerialSetting() const
{
    const int baud = m_world->Call([&] { return m_world->setup.baud; });
    return "COM" + std::to_string(ComPort()) + " baud=" + std::to_string(baud > 0 ? baud : RigSetup().baud) +
           " data=8 stop=1 parity=n";
}

std::string CRig::TcpSetting() const
{
    const int port = TcpPort();
    return "IP=" + m_world->setup.deviceServer->address + " PORT=" + std::to_string(port);
}

bool CRig::HasClient() const
{
    return m_world->Call([&] { return m_world->HasClient(); });
}

std::vector<std::string> CRig::Lines() const
{
    std::vector<std::string> texts;
    for (ReceivedLine& line : TimedLines())
        texts.push_back(std::move(line.text));
    return texts;
}

std::vector<ReceivedLine> CRig::TimedLines() const
{
    return m_world->Call([&] { return m_world->lines; });
}

bool CRig::Received(const std::string& line) const
{
    return std::ranges::count(Lines(), Capitals(line), Capitals) > 0;
}

void CRig::ClearLines()
{
    m_world->Call([&] { m_world->lines.clear(); });
}

void CRig::SetWindowMotor(std::optional<int> motor)
{
    m_world->Call([&] { m_world->chain.Watch().SetWindowMotor(motor); });
}

std::vector<FlaggedCommand> CRig::Flagged() const
{
    return m_world->Call([&] { return m_world->chain.Watch().Flagged(); });
}

MotorState CRig::State(int motor) const
{
    return m_world->Call([&] { return m_world->chain.Motor(motor).State(); });
}

MotorMemory CRig::Memory(int motor) const
{
    return m_world->Call([&] { return m_world->chain.Motor(motor).Memory(); });
}

MotorMemory CRig::StoredMemory(int motor) const
{
    return m_world->Call([&] { return m_world->chain.Motor(motor).StoredMemory(); });
}

std::int32_t CRig::Value(const std::string& name, int motor) const
{
    return m_world->Call([&] { return m_world->chain.Motor(motor).Memory().values.at(name); });
}

void CRig::SetValue(const std::string& name, std::int32_t value, int motor)
{
    m_world->Call([&] { m_world->chain.Motor(motor).SetValue(name, value); });
}

void CRig::SetBank(int bank, const std::string& lines, int motor)
{
    m_world->Call([&] { m_world->chain.Motor(motor).SetProgram(&MotorMemory::banks, bank, lines); });
}

void CRig::SetLadder(int ladder, const std::string& lines, int motor)
{
    m_world->Call([&] { m_world->chain.Motor(motor).SetProgram(&MotorMemory::ladders, ladder, lines); });
}

void CRig::SetPosition(std::int32_t position, int motor)
{
    m_world->Call([&] { m_world->chain.Motor(motor).SetPosition(position); });
}

void CRig::SetInputs(int inputs, int motor)
{
    m_world->Call([&] { m_world->chain.Motor(motor).SetInputs(inputs); });
}

void CRig::SetLoad(const Load& load, int motor)
{
    m_world->Call([&] { m_world->chain.Motor(motor).SetLoad(load); });
}

void CRig::SetSensorDrift(int counts, int motor)
{
    m_world->Call([&] { m_world->chain.Motor(motor).SetSensorDrift(counts); });
}

void CRig::SetBaud(int baud)
{
    m_world->Call([&] {
        m_world->setup.baud = baud;
        m_world->wire.SetBaud(baud);
    });
}

void CRig::SetTimeScale(double scale)
{
    m_world->Call([&] { m_world->setup.timeScale = scale; });
}

void CRig::Inject(const Fault& fault)
{
    m_world->Call([&] { m_world->faults.Add(fault); });
}

void CRig::ClearFaults()
{
    m_world->Call([&] { m_world->faults.Clear(); });
}

void CRig::Emit(const std::string& bytes)
{
    m_world->Call([&] { m_world->wire.Put(bytes); });
}

void CRig::PowerOff()
{
    m_world->Call([&] { m_world->PowerOff(); });
}

void CRig::PowerOn()
{
    m_world->Call([&] { m_world->chain.PowerOn(); });
}

void CRig::PowerCycle()
{
    PowerOff();
    PowerOn();
}

void CRig::PowerCycle(int motor)
{
    m_world->Call([&] { m_world->chain.PowerCycle(motor); });
}

void CRig::Unplug()
{
    m_world->Call([&] { m_world->Serial().Disconnect(); });
}

void CRig::PlugIn()
{
    m_world->Call([&] { m_world->Serial().PlugIn(); });
}

void CRig::CloseConnection()
{
    m_world->Call([&] { m_world->DeviceServer().Disconnect(); });
}

void CRig::RestartDeviceServer(const std::string& notify, int port)
{
    m_world->Call([&] {
        m_world->DeviceServer().AnnounceRestart(notify, port);
        m_world->DeviceServer().Disconnect();
    });
}

Gpio CRig::Pins() const
{
    return m_world->Call([&] { return m_world->DeviceServer().Pins(); });
}

} // namespace zenthra::sim
