#include "setup_tool/parameters/sheet/parameter_tree.h"

#include <algorithm>
#include <array>

namespace zenthra {
namespace {

enum class Shown { Always, InFactoryMode, OnVendorMotor, OnThird, OnEarlier, OnThirdOrFirstMotor };

struct NodeRule {
    int depth;
    Group group;
    Shown shown = Shown::Always;
};

constexpr NodeRule kNodeRules[] = {
    {1, Group::ZenthraParameters, Shown::InFactoryMode},
    {1, Group::AgentParameters, Shown::InFactoryMode},
    {1, Group::UserParameters},
    {2, Group::Communication},
    {2, Group::ResolutionAndSpeedUnit},
    {2, Group::InputsAndOutputs},
    {3, Group::DigitalInput1, Shown::OnThird},
    {3, Group::DigitalInput2, Shown::OnThird},
    {3, Group::DigitalInput3, Shown::OnThird},
    {3, Group::DigitalInput4, Shown::OnThird},
    {3, Group::DigitalInput5, Shown::OnThird},
    {3, Group::DigitalInput6, Shown::OnThird},
    {3, Group::DigitalOutput1, Shown::OnThird},
    {3, Group::DigitalOutput2, Shown::OnThird},
    {3, Group::DigitalOutput3, Shown::OnThird},
    {3, Group::DigitalOutput4, Shown::OnThird},
    {3, Group::AnalogInput, Shown::OnThird},
    {3, Group::AnalogOutput, Shown::OnThird},
    {3, Group::Input1, Shown::OnEarlier},
    {3, Group::Input2, Shown::OnEarlier},
    {3, Group::Input3, Shown::OnEarlier},
    {3, Group::Input4, Shown::OnEarlier},
    {3, Group::Input4Analog, Shown::OnEarlier},
    {3, Group::Output1, Shown::OnEarlier},
    {3, Group::Output2, Shown::OnEarlier},
    {2, Group::InterfacePC, Shown::OnThird},
    {2, Group::InterfacePVC, Shown::OnEarlier},
    {3, Group::PType},
    {3, Group::VType, Shown::OnEarlier},
    {3, Group::CType},
    {2, Group::OriginSearch},
    {2, Group::HinfController, Shown::OnVendorMotor},
    {2, Group::PpiController, Shown::OnEarlier},
    {2, Group::SoftwareLimit},
    {2, Group::ManualOperation},
    {2, Group::PushMode},
    {2, Group::InPosition},
    {2, Group::DecelerationRatio},
    {2, Group::OverflowAndOverload},
    {2, Group::CTypeAnalogInputs},
    {1, Group::AllParameters},
    {1, Group::MotionParameters},
    {2, Group::Position},
    {2, Group::Speed},
    {2, Group::Acceleration},
    {2, Group::TimeDelay},
    {2, Group::Radius, Shown::OnThird},
    {2, Group::Center, Shown::OnThird},
    {2, Group::TorqueLimit, Shown::OnThird},
    {1, Group::SCurve},
    {1, Group::BankPrograms, Shown::OnThirdOrFirstMotor},
    {1, Group::LadderLogic, Shown::OnThird},
    {1, Group::DynamicMotion},
};

struct KGroup {
    Group group;
    /// Filled up with 0, which is no parameter.
    std::array<int, 14> numbers;
    Shown shown = Shown::Always;
};

constexpr KGroup kKGroups[] = {
    {Group::ZenthraParameters, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {Group::AgentParameters, {15, 16, 17, 18, 19}},
    {Group::Communication, {20}},
    {Group::ResolutionAndSpeedUnit, {37}},
    {Group::Input4Analog, {64}},
    {Group::AnalogInput, {41, 40, 38}},
    {Group::AnalogOutput, {35}},
    {Group::PType, {36}},
    {Group::VType, {38, 40, 41}},
    {Group::CType, {23}},
    {Group::OriginSearch, {42, 43, 45, 46, 47, 48}},
    {Group::PpiController, {52, 53, 54}},
    {Group::SoftwareLimit, {58, 59}},
    {Group::ManualOperation, {43, 49, 50}},
    {Group::PushMode, {60, 61}},
    {Group::InPosition, {51, 55}},
    {Group::DecelerationRatio, {44}},
    {Group::OverflowAndOverload, {56, 57}},
    {Group::CTypeAnalogInputs, {41, 40, 64}, Shown::OnEarlier},
    {Group::CTypeAnalogInputs, {41, 40, 38}, Shown::OnThird},
    {Group::SCurve, {68, 69}, Shown::OnEarlier},
    {Group::SCurve, {69}, Shown::OnThird},
};

/// A run of groups, one for each input or output, that show its digit of the same parameters.
struct PinGroups {
    Group first;
    Group last;
    std::array<int, 7> numbers;
};

constexpr PinGroups kPinGroups[] = {
    {Group::Input1, Group::Input4, {26, 27, 28, 29, 30, 31, 32}},
    {Group::DigitalInput1, Group::DigitalInput6, {26, 27, 28, 29, 30, 31, 32}},
    {Group::Output1, Group::Output2, {33, 34, 24, 35}},
    {Group::DigitalOutput1, Group::DigitalOutput4, {33, 34, 24}},
};

/// It holds for all outputs at once.
constexpr int kTriggerInterval = 24;
/// The protected parameters that a maker's motor shows to everybody.
constexpr int kOpenOnVendorMotor[] = {2, 13, 14, 16, 19};
constexpr int kHinfGains = 8;

constexpr std::pair<Group, Table> kTableGroups[] = {
    {Group::Position, Table::P},    {Group::Speed, Table::S},  {Group::Acceleration, Table::A},
    {Group::TimeDelay, Table::T},   {Group::Radius, Table::R}, {Group::Center, Table::N},
    {Group::TorqueLimit, Table::M},
};

bool IsShown(Shown shown, const TreeConditions& conditions, int motor = 1)
{
    const bool third = conditions.generation == Generation::Third;
    switch (shown) {
    case Shown::InFactoryMode: return conditions.factoryMode;
    case Shown::OnVendorMotor: return conditions.vendorMotor;
    case Shown::OnThird: return third;
    case Shown::OnEarlier: return !third;
    case Shown::OnThirdOrFirstMotor: return third || motor == 1;
    case Shown::Always: break;
    }
    return true;
}

void AddEntries(Table table, int count, std::vector<Parameter>& rows)
{
    for (int entry = 1; entry <= count; ++entry)
        rows.push_back({{table, entry}});
}

void AddKRows(Group group, const TreeConditions& conditions, std::vector<Parameter>& rows)
{
    for (const KGroup& each : kKGroups) {
        if (each.group != group || !IsShown(each.shown, conditions))
            continue;
        for (const int number : each.numbers)
            rows.push_back({{Table::K, number}});
    }
}

void AddPinRows(Group group, std::vector<Parameter>& rows)
{
    for (const PinGroups& pins : kPinGroups) {
        if (group < pins.first || group > pins.last)
            continue;
        const int pin = static_cast<int>(group) - static_cast<int>(pins.first) + 1;
        for (const int number : pins.numbers) {
            const ValueId id{Table::K, number};
            rows.push_back(number == kTriggerInterval ? Parameter{id}
                                                      : Parameter{id, Parameter::Piece::Digit, pin});
        }
    }
}

void AddAllParameters(const CTableLayout& layout, const TreeConditions& conditions,
                      std::vector<Parameter>& rows)
{
    for (ValueId id{Table::K, 1}; layout.Holds(id); ++id.entry) {
        const bool open = conditions.vendorMotor && std::ranges::count(kOpenOnVendorMotor, id.entry) > 0;
        if (conditions.factoryMode || !id.IsProtected() || open)
            rows.push_back({id});
    }
    if (conditions.vendorMotor)
        AddEntries(Table::H, layout.m_sizeHK, rows);
}

void AddSingles(Generation generation, std::vector<Parameter>& rows)
{
    for (const Table kind : {Table::A, Table::S, Table::P, Table::M, Table::N, Table::R}) {
        if (HasTable(generation, kind))
            rows.push_back({ValueId::Single(kind)});
    }
}

} // namespace

std::vector<TreeNode> TreeOfMotor(int motor, const TreeConditions& conditions)
{
    std::vector<TreeNode> nodes;
    for (const NodeRule& rule : kNodeRules) {
        if (IsShown(rule.shown, conditions, motor))
            nodes.push_back({rule.depth, rule.group});
    }
    return nodes;
}

std::vector<Parameter> ParametersOf(Group group, const CTableLayout& layout, const TreeConditions& conditions)
{
    std::vector<Parameter> rows;
    AddKRows(group, conditions, rows);
    AddPinRows(group, rows);
    for (const auto& [tableGroup, table] : kTableGroups) {
        if (tableGroup == group)
            AddEntries(table, layout.Size(table), rows);
    }
    if (group == Group::AllParameters)
        AddAllParameters(layout, conditions, rows);
    else if (group == Group::HinfController && conditions.vendorMotor)
        AddEntries(Table::H, kHinfGains, rows);
    else if (group == Group::DynamicMotion)
        AddSingles(conditions.generation, rows);

    std::erase_if(rows, [&](const Parameter& row) { return !layout.Holds(row.id); });
    return rows;
}

std::optional<ProgramKind> ProgramsShownBy(Group group)
{
    if (group == Group::BankPrograms)
        return ProgramKind::Bank;
    if (group == Group::LadderLogic)
        return ProgramKind::Ladder;
    return std::nullopt;
}

} // namespace zenthra
