#include "simulator/motor/motor.h"

#include <cmath>
#include <sstream>

namespace zenthra::sim {
namespace {

constexpr double kFollowingTime = 0.002; // s
constexpr double kFrictionCurrent = 2;

std::string HexField(std::string_view keyword, int motor, int bits)
{
    std::ostringstream text;
    text << keyword << '.' << motor << '=' << std::hex << std::uppercase << bits;
    return text.str();
}

} // namespace

void CMotor::AnswerQuery(const Command& command)
{
    const CListings listings = Listings();
    if (!command.index) {
        m_output += listings.SingleValues();
        return;
    }
    switch (*command.index) {
    case 87: m_output += listings.Table('K'); break;
    case 90: m_output += listings.Table('K', kFirstUserParameter); break;
    case 91: m_output += listings.Table('P'); break;
    case 92: m_output += listings.Table('S'); break;
    case 93: m_output += listings.Table('A'); break;
    case 94: m_output += listings.Table('T'); break;
    case 999: m_output += listings.AllTables(); break;
    case 1000: m_output += listings.AllPrograms(); break;
    default:
        if (const std::string reading = Reading(*command.index); !reading.empty())
            Say(reading);
        else
            m_output += listings.Bank(*command.index);
    }
}

void CMotor::AnswerServiceQuery(const Command& command)
{
    switch (command.index.value_or(0)) {
    case 85: Say(Secrets()); break;
    case 87: m_output += Listings().Gains(); break;
    case 100: m_output += Listings().Identification(); break;
    default: break;
    }
}

void CMotor::AnswerByName(const Command& command)
{
    const bool asks = command.name.starts_with('?');
    const std::string name = command.name.substr(asks ? 1 : 0);
    if (name.size() != 1)
        return;
    const std::string key = name + std::to_string(command.index.value_or(0));
    const auto entry = m_memory.values.find(key);

    if (name == "L")
        m_output += Listings().Ladder(command.index.value_or(0));
    else if (asks && !command.index && entry != m_memory.values.end())
        m_output += Listings().Table(name.front());
    else if (entry != m_memory.values.end() && key != "K0")
        Say(Field(command.index ? key : name, m_number, entry->second));
}

std::string CMotor::Reading(int query) const
{
    const auto field = [&](const char* keyword, double value) {
        return Field(keyword, m_number, std::llround(value));
    };
    switch (query) {
    case 50: return HexField("OUT", m_number, m_outputs);
    case 70: return HexField("IN", m_number, m_inputs);
    case 71: return field("Temp", 38);
    case 72: return field("VSEN", 240);
    case 73: return field("ADC1", 512);
    case 74: return field("ADI0", 0);
    case 75: return "CNT1" + std::to_string(m_number) + "=0";
    case 76: return field("Ecnt", 0);
    case 80: return field("Tv", Current() * m_load.torquePerCurrent * 1000);
    case 95: return field("Pe", m_axis.Speed() * kFollowingTime);
    case 96: return field("Px", State().position);
    case 97: return field("Sx", m_axis.Speed() / SpeedUnit(m_memory));
    case 98: return field("Ix", Current());
    case 99: return field(m_firmware.StatusKeyword(), static_cast<int>(Status()));
    default: return {};
    }
}

std::optional<double> CMotor::StreamedValue() const
{
    const auto unscaled = [&](double pulses) { return pulses * kEncoderPulses / PulsesPerTurn(m_memory); };
    switch (Value("K66")) {
    case 1: return m_axis.WantedSpeed() / SpeedUnit(m_memory);
    case 2: return m_axis.Position();
    case 3: return m_axis.Speed() / SpeedUnit(m_memory);
    case 4: return Current();
    case 5: return unscaled(m_axis.Position());
    case 6: return unscaled(m_axis.Speed()) * kStepTime;
    case 80: return Current() * m_load.torquePerCurrent * 1000;
    case kStreamCount: return m_samplesSent % kCountWrap;
    default: return std::nullopt;
    }
}

double CMotor::Current() const
{
    const double acceleration = m_axis.Acceleration() * kEncoderPulses / PulsesPerTurn(m_memory);
    const double friction = m_axis.Speed() == 0 ? 0 : std::copysign(kFrictionCurrent, m_axis.Speed());
    return acceleration / AccelerationPerCurrent(m_load) + friction;
}

MotorStatus CMotor::Status() const
{
    if (!m_enabled)
        return MotorStatus::Disabled;
    const bool busy = m_axis.IsMoving() || m_experiment || (m_bankRun && !m_bankRun->IsPaused());
    return busy ? MotorStatus::Moving : MotorStatus::InPosition;
}

std::string CMotor::Secrets() const
{
    // Hosts wait either for ",K" or for a comma at the line's end, so the line has both.
    const int drift = m_calibrations * m_sensorDrift;
    return "K0=" + std::to_string(Value("K0")) + ",iaOffset=" + std::to_string(2051 + drift) +
           ",ibOffset=" + std::to_string(2044 - drift) +
           ",Kt=" + std::to_string(std::llround(m_load.torquePerCurrent * 1e6)) + ',';
}

void CMotor::ReportStatus()
{
    if (Wants(Reports::Status))
        Say(Field("Ux", m_number, static_cast<int>(Status())));
}

} // namespace zenthra::sim
