#include "simulator/motor/firmware.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zenthra::sim {
namespace {

constexpr int kEchoOffBit = 8;
constexpr int kHighestCommonParameter = 69;
constexpr int kTestRegisters = 8;
constexpr int kFinestResolution = 100;

// clang-format off
constexpr TableSizes kSecondGenerationSizes{.k = 69, .p = 25, .s = 15, .a = 8, .t = 8,
                                            .banks = 15, .inputs = 4, .outputs = 2};
constexpr TableSizes kThirdGenerationSizes{.k = 72, .p = 25, .s = 15, .a = 8, .t = 8,
                                           .m = 8, .n = 25, .r = 25, .v = 15, .h = 8,
                                           .banks = 30, .ladders = 30, .inputs = 6, .outputs = 4};

/// Parameters that are not listed start at 0.
constexpr std::pair<const char*, std::int32_t> kNewValues[] = {
    {"K0", kMotorPassword}, {"K15", kAgentPassword},
    {"K2", 3525},  {"K3", 3000},  {"K4", 256},   {"K5", 600},   {"K6", 120},   {"K7", 20000}, {"K8", 100},
    {"K9", 2048},  {"K10", 10},   {"K11", 3},    {"K12", 4},    {"K13", 1},    {"K16", 2},    {"K17", 80},
    {"K18", 100},  {"K22", 200},  {"K23", 1},    {"K24", 1000}, {"K25", 3},    {"K27", 21},   {"K33", 11},
    {"K34", 21},   {"K37", 3},    {"K39", 128},  {"K40", 200},  {"K41", 2000}, {"K42", 50},   {"K43", 100},
    {"K44", 100},  {"K47", 30},   {"K49", 10},   {"K50", 10},   {"K51", 10},   {"K52", 50},   {"K53", 200},
    {"K54", 2},    {"K55", 100},  {"K56", 50},   {"K57", 3000}, {"K60", 30},   {"K61", 200},  {"K67", 20},
    {"K69", 128},  {"S0", 100},   {"A0", 100},   {"M0", 100},
};

/// Entry i of each table starts at i times this.
constexpr std::pair<char, std::int32_t> kTableSteps[] = {
    {'K', 0}, {'P', 1000}, {'S', 20}, {'A', 25}, {'T', 100}, {'M', 10}, {'N', 200}, {'R', 300}, {'V', 7},
};
// clang-format on

/// A design for the default load.
constexpr std::array kNewHInfinityGains{100, 46, 497, 409, 49, 28, 8, 38};
constexpr int kNewStiffness = 60;

void FillTables(MotorMemory& memory, const TableSizes& sizes)
{
    const auto set = [&](char letter, int index, std::int32_t value) {
        memory.values[letter + std::to_string(index)] = value;
    };
    // These exist even where the firmware does not list them.
    for (int index = 0; index <= kHighestCommonParameter; ++index)
        set('K', index, 0);
    for (int index = 0; index <= kTestRegisters; ++index)
        set('R', index, 0);
    for (const char letter : {'P', 'S', 'A', 'T', 'M', 'N', 'V'})
        set(letter, 0, 0);

    for (const auto& [letter, step] : kTableSteps) {
        for (int index = 1; index <= sizes.Of(letter); ++index)
            set(letter, index, index * step);
    }
    for (int index = 0; index < sizes.h; ++index)
        set('H', index, kNewHInfinityGains.at(index));
}

} // namespace

int TableSizes::Of(char letter) const
{
    switch (letter) {
    case 'K': return k;
    case 'P': return p;
    case 'S': return s;
    case 'A': return a;
    case 'T': return t;
    case 'M': return m;
    case 'N': return n;
    case 'R': return r;
    case 'V': return v;
    case 'B': return banks;
    case 'L': return ladders;
    default: return 0;
    }
}

bool Firmware::Echoes(const MotorMemory& memory) const
{
    return makerToken ? memory.values.at("K14") == 0 : (memory.values.at("K23") & kEchoOffBit) == 0;
}

Firmware FirmwareOf(const MotorSetup& setup)
{
    const bool maker = setup.kind == MotorKind::Maker;
    const bool third = setup.kind == MotorKind::ThirdGeneration;
    Firmware firmware{.version = setup.version,
                      .makerToken = setup.makerToken.value_or(maker),
                      .identifies = setup.identifies,
                      .thirdGeneration = third,
                      .law = third ? ControlLaw::Stiffness : ControlLaw::PositionAndSpeed,
                      .sizes = third ? kThirdGenerationSizes : kSecondGenerationSizes};
    if (firmware.version.empty())
        firmware.version = third ? "3.00" : maker ? "2.08" : "2.20";
    if (firmware.makerToken) {
        firmware.law = ControlLaw::HInfinity;
        firmware.sizes.h = kNewHInfinityGains.size();
    }
    if (!firmware.identifies)
        firmware.sizes.k = 61;
    if (firmware.version == "1.07")
        firmware.sizes.t = 7;
    if (setup.kParameters > 0)
        firmware.sizes.k = setup.kParameters;
    if (setup.banks > 0)
        firmware.sizes.banks = setup.banks;
    return firmware;
}

MotorMemory NewMemory(const Firmware& firmware, bool echo, int motor)
{
    MotorMemory memory;
    FillTables(memory, firmware.sizes);
    for (const auto& [name, value] : kNewValues)
        memory.values[name] = value;
    memory.values["K19"] = 10040 + motor;
    if (firmware.law == ControlLaw::Stiffness)
        memory.values["H0"] = kNewStiffness;
    if (!echo && firmware.makerToken)
        memory.values["K14"] = 1;
    if (!echo && !firmware.makerToken)
        memory.values["K23"] |= kEchoOffBit;

    memory.banks[1] = "S5,A4,P2\r\nT1\r\nS3,P1\r\n";
    if (firmware.thirdGeneration)
        memory.ladders[1] = "I1,O1,F1\r\n";
    return memory;
}

int PulsesPerTurn(const MotorMemory& memory)
{
    constexpr std::array kFirstSeries{200, 400, 500, 1000, 2000, 2500, 5000, 10000, 25000, 50000, 50000};
    constexpr std::array kSecondSeries{300, 400, 600, 800, 1200, 1500, 3000, 4000, 6000, 8000, 12000};
    const int code = memory.values.at("K37");
    if (code == kFinestResolution)
        return kFirstSeries.back();
    return (code < 40 ? kFirstSeries : kSecondSeries).at(std::clamp(code % 20, 0, 10));
}

int SpeedUnit(const MotorMemory& memory)
{
    const int code = memory.values.at("K37");
    if (code == kFinestResolution)
        return 1;
    return code / 20 % 2 == 1 ? 10 : 100;
}

} // namespace zenthra::sim
