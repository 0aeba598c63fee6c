#include "setup_tool/parameters/sheet/tree_labels.h"

#include <algorithm>

namespace zenthra {
namespace {

struct TreeLabel {
    Group group;
    const char* english;
    const char* japanese;
};

constexpr TreeLabel kTreeLabels[] = {
    {Group::ZenthraParameters, "Zenthra Parameters", "Zenthraパラメータ"},
    {Group::AgentParameters, "Agent Parameters", "販売店パラメータ"},
    {Group::UserParameters, "User Parameters", "ユーザーパラメータ"},
    {Group::Communication, "Communication Setting", "通信設定"},
    {Group::ResolutionAndSpeedUnit, "Resolution + Speed Unit", "分解能\\+速度単位"},
    {Group::InputsAndOutputs, "I/O", "入出力"},
    {Group::Input1, "Input1", "入力1"},
    {Group::Input2, "Input2", "入力2"},
    {Group::Input3, "Input3", "入力3"},
    {Group::Input4, "Input4", "入力4"},
    {Group::Input4Analog, "Input4 - Analog Functions", "入力4-アナログ機能\\"},
    {Group::Output1, "Output1", "出力1"},
    {Group::Output2, "Output2", "出力2"},
    {Group::InterfacePVC, "Interface and Settings (P_V_C)", "モータタイプ設定（Ｐ，Ｖ，Ｃ）"},
    {Group::PType, "P Type", "Pタイプ"},
    {Group::VType, "V Type", "Vタイプ"},
    {Group::CType, "C Type", "Cタイプ"},
    {Group::OriginSearch, "Origin Search", "原点復帰"},
    {Group::PpiController, "PPI Controller", "PPIコントローラ"},
    {Group::SoftwareLimit, "Software Limit", "ソ\\フトウエアリミット"},
    {Group::ManualOperation, "Manual Operation", "マニュアル動作"},
    {Group::PushMode, "Push Mode", "押し付けモード"},
    {Group::InPosition, "InPosition and Creeping Speed", "インポジション/クリーピング速度"},
    {Group::OverflowAndOverload, "Overflow and Overload", "カウンタオーバーフロー/過負荷"},
    {Group::CTypeAnalogInputs, "Analog Inputs in C-Type Motor", "Ｃタイプモータアナログ入力"},
    {Group::AllParameters, "All Parameters", "全てのパラメータ"},
    {Group::MotionParameters, "Motion Parameters", "動作パラメータ"},
    {Group::Position, "Position", "位置"},
    {Group::Speed, "Speed", "速度"},
    {Group::Acceleration, "Acceleration", "加速度"},
    {Group::TimeDelay, "Time Delay", "タイマ"},
    {Group::SCurve, "S-Curve Setting", "S字カーブ設定"},
    {Group::BankPrograms, "Bank Programs", "プログラムバンク"},
    {Group::DynamicMotion, "Dynamic Motion", "ダイレクト動作"},
    {Group::DecelerationRatio, "Deceleration Ratio", "減速比"},
    {Group::HinfController, "Hinf Controller", "Hinf Controller"},
    {Group::DigitalInput1, "Digital Input1", "デジタル入力1"},
    {Group::DigitalInput2, "Digital Input2", "デジタル入力2"},
    {Group::DigitalInput3, "Digital Input3", "デジタル入力3"},
    {Group::DigitalInput4, "Digital Input4", "デジタル入力4"},
    {Group::DigitalInput5, "Digital Input5", "デジタル入力5"},
    {Group::DigitalInput6, "Digital Input6", "デジタル入力6"},
    {Group::DigitalOutput1, "Digital Output1", "デジタル出力1"},
    {Group::DigitalOutput2, "Digital Output2", "デジタル出力2"},
    {Group::DigitalOutput3, "Digital Output3", "デジタル出力3"},
    {Group::DigitalOutput4, "Digital Output4", "デジタル出力4"},
    {Group::AnalogInput, "Analog Input", "アナログ入力"},
    {Group::AnalogOutput, "Analog Output", "アナログ出力"},
    {Group::InterfacePC, "Interface and Settings (P_C)", "モータタイプ設定（Ｐ，Ｃ）"},
    {Group::LadderLogic, "Ladder Logic banks", "ラダーロジックバンク"},
    {Group::Radius, "Radius", "半径"},
    {Group::Center, "Center", "円心"},
    {Group::TorqueLimit, "TorqueLimit", "トルク制限"},
};

} // namespace

CText CTreeJP::GetLabel(Group group) const
{
    const TreeLabel& label = *std::ranges::find(kTreeLabels, group, &TreeLabel::group);
    return m_language == Language::Japanese ? label.japanese : label.english;
}

} // namespace zenthra
