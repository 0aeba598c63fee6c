/*
 * Decides which nodes a motor has in the browser's tree and which parameters a node lists. Both
 * answers come from constant tables: TreeOfMotor filters kNodeRules by the conditions, and
 * ParametersOf collects the rows of a group from the K, pin and table lists, with code of its own
 * for three groups. The helpers append to one vector and may add entries that the motor lacks; the
 * last step of ParametersOf drops these, so the helpers' rows are not final before it.
 */
#include "setup_tool/parameters/sheet/parameter_tree.h"

#include <algorithm>
#include <array>

namespace zenthra {
namespace {

enum class Shown { Always, InFactoryMode, OnVendorMotor, OnThird, OnEarlier, OnThirdOrFirstMotor };

struct NodeRule {
    int depth;
    GroupId group;
    Shown shown = Shown::Always;
};

// The order is that of the tree, and a node belongs to the nearest one above it with a smaller
// depth, so moving a line may hang its node under another parent. Of InterfacePC and InterfacePVC
// exactly one is shown for a generation, which gives PType and CType a parent in either case.
constexpr NodeRule kNodeRules[] = {
    {1, GroupId::ZenthraParameters, Shown::InFactoryMode},
    {1, GroupId::AgentParameters, Shown::InFactoryMode},
    {1, GroupId::UserParameters},
    {2, GroupId::Communication},
    {2, GroupId::ResolutionAndSpeedUnit},
    {2, GroupId::InputsAndOutputs},
    {3, GroupId::DigitalInput1, Shown::OnThird},
    {3, GroupId::DigitalInput2, Shown::OnThird},
    {3, GroupId::DigitalInput3, Shown::OnThird},
    {3, GroupId::DigitalInput4, Shown::OnThird},
    {3, GroupId::DigitalInput5, Shown::OnThird},
    {3, GroupId::DigitalInput6, Shown::OnThird},
    {3, GroupId::DigitalOutput1, Shown::OnThird},
    {3, GroupId::DigitalOutput2, Shown::OnThird},
    {3, GroupId::DigitalOutput3, Shown::OnThird},
    {3, GroupId::DigitalOutput4, Shown::OnThird},
    {3, GroupId::AnalogInput, Shown::OnThird},
    {3, GroupId::AnalogOutput, Shown::OnThird},
    {3, GroupId::Input1, Shown::OnEarlier},
    {3, GroupId::Input2, Shown::OnEarlier},
    {3, GroupId::Input3, Shown::OnEarlier},
    {3, GroupId::Input4, Shown::OnEarlier},
    {3, GroupId::Input4Analog, Shown::OnEarlier},
    {3, GroupId::Output1, Shown::OnEarlier},
    {3, GroupId::Output2, Shown::OnEarlier},
    {2, GroupId::InterfacePC, Shown::OnThird},
    {2, GroupId::InterfacePVC, Shown::OnEarlier},
    {3, GroupId::PType},
    {3, GroupId::VType, Shown::OnEarlier},
    {3, GroupId::CType},
    {2, GroupId::OriginSearch},
    {2, GroupId::HinfController, Shown::OnVendorMotor},
    {2, GroupId::PpiController, Shown::OnEarlier},
    {2, GroupId::SoftwareLimit},
    {2, GroupId::ManualOperation},
    {2, GroupId::PushMode},
    {2, GroupId::InPosition},
    {2, GroupId::DecelerationRatio},
    {2, GroupId::OverflowAndOverload},
    {2, GroupId::CTypeAnalogInputs},
    {1, GroupId::AllParameters},
    {1, GroupId::MotionParameters},
    {2, GroupId::Position},
    {2, GroupId::Speed},
    {2, GroupId::Acceleration},
    {2, GroupId::TimeDelay},
    {2, GroupId::Radius, Shown::OnThird},
    {2, GroupId::Center, Shown::OnThird},
    {2, GroupId::TorqueLimit, Shown::OnThird},
    {1, GroupId::SCurve},
    {1, GroupId::BankPrograms, Shown::OnThirdOrFirstMotor},
    {1, GroupId::LadderLogic, Shown::OnThird},
    {1, GroupId::DynamicMotion},
};

struct KGroup {
    GroupId group;
    /// Filled up with 0, which is no parameter.
    std::array<int, 14> numbers;
    Shown shown = Shown::Always;
};

// A group may stand here twice, with conditions that exclude each other, and a parameter may stand
// in several groups. Rows appear in the order of the numbers, so AnalogInput lists K41 before K40.
constexpr KGroup kKGroups[] = {
    {GroupId::ZenthraParameters, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {GroupId::AgentParameters, {15, 16, 17, 18, 19}},
    {GroupId::Communication, {20}},
    {GroupId::ResolutionAndSpeedUnit, {37}},
    {GroupId::Input4Analog, {64}},
    {GroupId::AnalogInput, {41, 40, 38}},
    {GroupId::AnalogOutput, {35}},
    {GroupId::PType, {36}},
    {GroupId::VType, {38, 40, 41}},
    {GroupId::CType, {23}},
    {GroupId::OriginSearch, {42, 43, 45, 46, 47, 48}},
    {GroupId::PpiController, {52, 53, 54}},
    {GroupId::SoftwareLimit, {58, 59}},
    {GroupId::ManualOperation, {43, 49, 50}},
    {GroupId::PushMode, {60, 61}},
    {GroupId::InPosition, {51, 55}},
    {GroupId::DecelerationRatio, {44}},
    {GroupId::OverflowAndOverload, {56, 57}},
    {GroupId::CTypeAnalogInputs, {41, 40, 64}, Shown::OnEarlier},
    {GroupId::CTypeAnalogInputs, {41, 40, 38}, Shown::OnThird},
    {GroupId::SCurve, {68, 69}, Shown::OnEarlier},
    {GroupId::SCurve, {69}, Shown::OnThird},
};

/// A run of groups, one for each input or output, that show its digit of the same parameters.
struct PinGroups {
    // The enumerators from first to last must follow each other in GroupId, in pin order and with
    // no other between them, because AddPinRows derives the pin from the distance to the first.
    GroupId first;
    GroupId last;
    std::array<int, 7> numbers;
};

constexpr PinGroups kPinGroups[] = {
    {GroupId::Input1, GroupId::Input4, {26, 27, 28, 29, 30, 31, 32}},
    {GroupId::DigitalInput1, GroupId::DigitalInput6, {26, 27, 28, 29, 30, 31, 32}},
    {GroupId::Output1, GroupId::Output2, {33, 34, 24, 35}},
    {GroupId::DigitalOutput1, GroupId::DigitalOutput4, {33, 34, 24}},
};

/// It holds for all outputs at once.
constexpr int kTriggerInterval = 24;
/// The protected parameters that a maker's motor shows to everybody.
constexpr int kOpenOnVendorMotor[] = {2, 13, 14, 16, 19};
// The limit for the controller's own node; AllParameters lists as many gains as the layout has.
constexpr int kHinfGains = 8;

constexpr std::pair<GroupId, TableId> kTableGroups[] = {
    {GroupId::Position, TableId::P},    {GroupId::Speed, TableId::S},  {GroupId::Acceleration, TableId::A},
    {GroupId::TimeDelay, TableId::T},   {GroupId::Radius, TableId::R}, {GroupId::Center, TableId::N},
    {GroupId::TorqueLimit, TableId::M},
};

// The motor's number counts only for OnThirdOrFirstMotor. AddKRows leaves it out, so in kKGroups
// that condition would hold for every motor. A condition without a case of its own here counts as
// shown.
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

void AddEntries(TableId table, int count, std::vector<Parameter>& rows)
{
    for (int entry = 1; entry <= count; ++entry)
        rows.push_back({{table, entry}});
}

void AddKRows(GroupId group, const TreeConditions& conditions, std::vector<Parameter>& rows)
{
    for (const KGroup& each : kKGroups) {
        if (each.group != group || !IsShown(each.shown, conditions))
            continue;
        // The zeros that fill up the array become K0 rows here, which ParametersOf removes because
        // entries count from 1.
        for (const int number : each.numbers)
            rows.push_back({{TableId::K, number}});
    }
}

void AddPinRows(GroupId group, std::vector<Parameter>& rows)
{
    for (const PinGroups& pins : kPinGroups) {
        if (group < pins.first || group > pins.last)
            continue;
        // DigitalInput3 lies two after DigitalInput1, so its pin is 3 and its first row is
        // "K26_3_digit".
        const int pin = static_cast<int>(group) - static_cast<int>(pins.first) + 1;
        for (const int number : pins.numbers) {
            const ValueId id{TableId::K, number};
            rows.push_back(number == kTriggerInterval ? Parameter{id}
                                                      : Parameter{id, Parameter::Piece::Digit, pin});
        }
    }
}

void AddAllParameters(const CTableLayout& layout, const TreeConditions& conditions,
                      std::vector<Parameter>& rows)
{
    for (ValueId id{TableId::K, 1}; layout.Holds(id); ++id.entry) {
        // Outside factory mode a protected parameter is left out, unless this is a vendor motor
        // and the number is in the open list. K13 is thus listed on such a motor even when it is
        // protected.
        const bool open = conditions.vendorMotor && std::ranges::count(kOpenOnVendorMotor, id.entry) > 0;
        if (conditions.factoryMode || !id.IsProtected() || open)
            rows.push_back({id});
    }
    if (conditions.vendorMotor)
        AddEntries(TableId::H, layout.m_sizeHK, rows);
}

void AddSingles(Generation generation, std::vector<Parameter>& rows)
{
    // This is not the order of kSingles: A comes first here but is entry 3 there, so the position
    // of a row does not give its entry.
    for (const TableId kind : {TableId::A, TableId::S, TableId::P, TableId::M, TableId::N, TableId::R}) {
        if (HasTable(generation, kind))
            rows.push_back({ValueId::Single(kind)});
    }
}

} // namespace

std::vector<TreeNode> TreeOfMotor(int motor, const TreeConditions& conditions)
{
    std::vector<TreeNode> nodes;
    for (const NodeRule& rule : kNodeRules) {
        // With Generation::Earlier, motor 1 gets the BankPrograms node and motor 2 does not.
        if (IsShown(rule.shown, conditions, motor))
            nodes.push_back({rule.depth, rule.group});
    }
    return nodes;
}

std::vector<Parameter> ParametersOf(GroupId group, const CTableLayout& layout,
                                    const TreeConditions& conditions)
{
    std::vector<Parameter> rows;
    AddKRows(group, conditions, rows);
    AddPinRows(group, rows);
    for (const auto& [tableGroup, table] : kTableGroups) {
        if (tableGroup == group)
            AddEntries(table, layout.Size(table), rows);
    }
    if (group == GroupId::AllParameters)
        AddAllParameters(layout, conditions, rows);
    else if (group == GroupId::HinfController && conditions.vendorMotor)
        AddEntries(TableId::H, kHinfGains, rows);
    else if (group == GroupId::DynamicMotion)
        AddSingles(conditions.generation, rows);

    // The lists name parameters without regard to the sizes of the motor's tables. With 64 K
    // parameters, K68 and K69 of the SCurve group are dropped here, which leaves that group empty.
    // The K0 fillers go too.
    std::erase_if(rows, [&](const Parameter& row) { return !layout.Holds(row.id); });
    return rows;
}

// ParametersOf returns no rows for the two groups named here, so this is what tells a program node
// from an empty one.
std::optional<ProgramKind> ProgramsShownBy(GroupId group)
{
    if (group == GroupId::BankPrograms)
        return ProgramKind::Bank;
    if (group == GroupId::LadderLogic)
        return ProgramKind::Ladder;
    return std::nullopt;
}

} // namespace zenthra
