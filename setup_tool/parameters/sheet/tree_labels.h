#pragma once

#include "setup_tool/resources/string_table.h"

namespace zenthra {

/// The nodes below a motor in the browser's tree. A node is known by this, never by its label.
enum class GroupId {
    ZenthraParameters,
    AgentParameters,
    UserParameters,
    Communication,
    ResolutionAndSpeedUnit,
    InputsAndOutputs,
    Input1,
    Input2,
    Input3,
    Input4,
    Input4Analog,
    Output1,
    Output2,
    InterfacePVC,
    PType,
    VType,
    CType,
    OriginSearch,
    PpiController,
    SoftwareLimit,
    ManualOperation,
    PushMode,
    InPosition,
    OverflowAndOverload,
    CTypeAnalogInputs,
    AllParameters,
    MotionParameters,
    Position,
    Speed,
    Acceleration,
    TimeDelay,
    SCurve,
    BankPrograms,
    DynamicMotion,
    DecelerationRatio,
    HinfController,
    DigitalInput1,
    DigitalInput2,
    DigitalInput3,
    DigitalInput4,
    DigitalInput5,
    DigitalInput6,
    DigitalOutput1,
    DigitalOutput2,
    DigitalOutput3,
    DigitalOutput4,
    AnalogInput,
    AnalogOutput,
    InterfacePC,
    LadderLogic,
    Radius,
    Center,
    TorqueLimit,
};

/// The tree's labels, which carry both languages and need no translation file.
class CTreeJP {
public:
    explicit CTreeJP(Language language) : m_language(language) {}

    CText GetLabel(GroupId group) const;

private:
    Language m_language;
};

} // namespace zenthra
