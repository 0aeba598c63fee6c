/*
 * Gives each tree node its English or Japanese label from one constant table. GetLabel finds the
 * row by GroupId and then picks the column by the language that the CTreeJP was built with. The
 * texts do not pass through LoadString, so neither a translation file nor a later
 * SetResourceLanguage changes them: another language takes another CTreeJP.
 */
#include "setup_tool/parameters/sheet/tree_labels.h"

#include <algorithm>

namespace zenthra {
namespace {

struct TreeLabel {
    GroupId group;
    // Both columns point to string literals, which live as long as the program, so the table owns
    // nothing and can be constexpr.
    const char* english;
    const char* japanese;
};

// Every GroupId needs a row, because GetLabel relies on finding one; a new enumerator and its row
// belong in the same change. Rows are found by their key, so their order is free and does not set
// that of the tree, which comes from TreeOfMotor. The Japanese column is not ASCII, so the file
// must be saved in the encoding in which the compiler reads it.
constexpr TreeLabel kTreeLabels[] = {
    {GroupId::ZenthraParameters, "Zenthra Parameters", "Zenthraパラメータ"},
    {GroupId::AgentParameters, "Agent Parameters", "販売店パラメータ"},
    {GroupId::UserParameters, "User Parameters", "ユーザーパラメータ"},
    {GroupId::Communication, "Communication Setting", "通信設定"},
    {GroupId::ResolutionAndSpeedUnit, "Resolution + Speed Unit", "分解能\\+速度単位"},
    {GroupId::InputsAndOutputs, "I/O", "入出力"},
    {GroupId::Input1, "Input1", "入力1"},
    {GroupId::Input2, "Input2", "入力2"},
    {GroupId::Input3, "Input3", "入力3"},
    {GroupId::Input4, "Input4", "入力4"},
    {GroupId::Input4Analog, "Input4 - Analog Functions", "入力4-アナログ機能\\"},
    {GroupId::Output1, "Output1", "出力1"},
    {GroupId::Output2, "Output2", "出力2"},
    {GroupId::InterfacePVC, "Interface and Settings (P_V_C)", "モータタイプ設定（Ｐ，Ｖ，Ｃ）"},
    {GroupId::PType, "P Type", "Pタイプ"},
    {GroupId::VType, "V Type", "Vタイプ"},
    {GroupId::CType, "C Type", "Cタイプ"},
    {GroupId::OriginSearch, "Origin Search", "原点復帰"},
    {GroupId::PpiController, "PPI Controller", "PPIコントローラ"},
    {GroupId::SoftwareLimit, "Software Limit", "ソ\\フトウエアリミット"},
    {GroupId::ManualOperation, "Manual Operation", "マニュアル動作"},
    {GroupId::PushMode, "Push Mode", "押し付けモード"},
    {GroupId::InPosition, "InPosition and Creeping Speed", "インポジション/クリーピング速度"},
    {GroupId::OverflowAndOverload, "Overflow and Overload", "カウンタオーバーフロー/過負荷"},
    {GroupId::CTypeAnalogInputs, "Analog Inputs in C-Type Motor", "Ｃタイプモータアナログ入力"},
    {GroupId::AllParameters, "All Parameters", "全てのパラメータ"},
    {GroupId::MotionParameters, "Motion Parameters", "動作パラメータ"},
    {GroupId::Position, "Position", "位置"},
    {GroupId::Speed, "Speed", "速度"},
    {GroupId::Acceleration, "Acceleration", "加速度"},
    {GroupId::TimeDelay, "Time Delay", "タイマ"},
    {GroupId::SCurve, "S-Curve Setting", "S字カーブ設定"},
    {GroupId::BankPrograms, "Bank Programs", "プログラムバンク"},
    {GroupId::DynamicMotion, "Dynamic Motion", "ダイレクト動作"},
    {GroupId::DecelerationRatio, "Deceleration Ratio", "減速比"},
    {GroupId::HinfController, "Hinf Controller", "Hinf Controller"},
    {GroupId::DigitalInput1, "Digital Input1", "デジタル入力1"},
    {GroupId::DigitalInput2, "Digital Input2", "デジタル入力2"},
    {GroupId::DigitalInput3, "Digital Input3", "デジタル入力3"},
    {GroupId::DigitalInput4, "Digital Input4", "デジタル入力4"},
    {GroupId::DigitalInput5, "Digital Input5", "デジタル入力5"},
    {GroupId::DigitalInput6, "Digital Input6", "デジタル入力6"},
    {GroupId::DigitalOutput1, "Digital Output1", "デジタル出力1"},
    {GroupId::DigitalOutput2, "Digital Output2", "デジタル出力2"},
    {GroupId::DigitalOutput3, "Digital Output3", "デジタル出力3"},
    {GroupId::DigitalOutput4, "Digital Output4", "デジタル出力4"},
    {GroupId::AnalogInput, "Analog Input", "アナログ入力"},
    {GroupId::AnalogOutput, "Analog Output", "アナログ出力"},
    {GroupId::InterfacePC, "Interface and Settings (P_C)", "モータタイプ設定（Ｐ，Ｃ）"},
    {GroupId::LadderLogic, "Ladder Logic banks", "ラダーロジックバンク"},
    {GroupId::Radius, "Radius", "半径"},
    {GroupId::Center, "Center", "円心"},
    {GroupId::TorqueLimit, "TorqueLimit", "トルク制限"},
};

} // namespace

CText CTreeJP::GetLabel(GroupId group) const
{
    const TreeLabel& label = *std::ranges::find(kTreeLabels, group, &TreeLabel::group);
    // Any language but Japanese gets the English column. The chosen literal becomes a CText on
    // return.
    return m_language == Language::Japanese ? label.japanese : label.english;
}

} // namespace zenthra
