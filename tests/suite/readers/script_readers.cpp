/*
 * Feeds script text to the translator, the bank interpreter and the line checks, and runs it over
 * the link to a connected motor. ScriptReaders pairs each reading function with the one that gives
 * its sound samples; the mutated-input test spoils a sample and hands it to the reader. Results
 * are dropped, so what counts is that the calls return without an exception or a crash.
 */
#include "comm_server/protocol/framing.h"
#include "comm_server/protocol/modbus.h"
#include "comm_server/protocol/ztl_checker.h"
#include "comm_server/script/script_text.h"
#include "comm_server/script/script_values.h"
#include "interfaces/ztl_script.h"
#include "platform/message_queue.h"
#include "platform/server.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/link/comm_link.h"
#include "setup_tool/shell/link/stopping.h"
#include "tests/suite/readers/readers.h"

namespace zenthra {
namespace {

Samples KeywordScripts()
{
    return {
        "Define SPEED 500\r\nLoop(3)\r\nABSMove(1,100,SPEED,20000)\r\nIf(ReadInput(1,2)==1)\r\nExit\r\nEnd If\r\nLoopEnd",
        "DefineMotion(out,0)\r\nIncrementalMove(2,10,20,30)\r\nDefineMotionEnd\r\nout\r\nSetOutput(1,2,1)\r\nSetKParam(1,37,3)",
        "K37.1=23\r\nLine(1,2,900,1000,50)\r\nCircle(1,2,0,-1800,400,50,2)\r\nCircle(1,2,450,3600,400,50,1,2,3)",
        "Polygon(1,2,5,1000,300,50,1)\r\nSetScriptVar(3,4)\r\nGetParameter(1,K,20)\r\nExecuteProgram(1,2)"};
}

void TranslateScript(const std::string& input)
{
    std::shared_ptr<IZTLScript> translator;
    ThrowIfFailed(CreateInstance(CLSID_ZTLScript, translator));
    std::string ztl;
    // A failure code turns into an exception here, which the test reports, so flawed script text
    // has to be dealt with inside a call that succeeds.
    ThrowIfFailed(translator->m_Script2ZTL(input, ztl));
}

Samples Banks()
{
    return {
        "Lp3\r\nLp2\r\nP.1=sVar1,^.1\r\nLp\r\n[2.1\r\n|.2\r\nLp\r\n",
        "If(sVar2/3>=?70.1&4)\r\nsVar2=sVar2*7\r\nElse\r\nsVar3=sVar3-9\r\nsVar4=sVar3/2\r\nEnd If\r\n?sVar3\r\n",
        "sVar1=2000000000\r\nsVar1=sVar1+1\r\nR1.1=5,R1.2=6\r\n@.1,@.2\r\nR1.1=7,R1.2=8\r\n@.1,@.2\r\n",
        "B1.1\r\nS1,A2,P3\r\nI1,C2,T0\r\nEND\r\nK37.1=3,H2=-5\r\n?96.16\r\n%87\r\n"};
}

void InterpretBank(const std::string& input)
{
    CText text = input;
    if (input.starts_with("Lp"))
        UnrollLoop(text);
    // The parity of the length picks the branch: both come up over many rounds, yet the same input
    // takes the same one again.
    ChooseBranch(text, input.size() % 2 == 0);
    TakeNextSegment(text, 2);

    CResultSlots variables;
    // No motor is needed: each query is answered with -7 and what goes to the second callback is
    // dropped. One set of variables serves all lines, so a line meets what earlier ones left.
    CScriptValues values(
        variables, [](const CText&) { return -7; }, [](const CText&) {});
    for (CText rest = input; !rest.IsEmpty();) {
        const CText line = rest.SplitAt("\r\n");
        FindMotions(line);
        values.Holds(line);
        values.Assign(line);
        values.Show(line);
        values.Substitute(line);
    }
}

void CheckLines(const std::string& input)
{
    for (CText rest = input; !rest.IsEmpty();) {
        const CText line = NormaliseLine(rest.SplitAt("\r\n"));
        CZTLChecker::CheckLine(line);
        CZTLChecker::DeriveReplyPattern(line, CZTLChecker::MotorNumber(line).value_or(1), 2);
        ReplyTimeOut(line);
        SealFrame(CommandRequest(line, 1, 16, 0));
    }
}

Samples LiveScripts()
{
    Samples scripts = KeywordScripts();
    for (const std::string& bank : Banks())
        scripts.push_back(bank);
    return scripts;
}

/// As the terminal runs a script file: the server translates it, its thread sends it to the motor, and
/// a stop may end it at any line.
void RunOnTheMotor(const std::string& input)
{
    CCommLink& link = TheLink();
    link.RunScript(input);
    // The length sets where the stop falls, from 0 to 199 ms: an input of 350 bytes runs for 150
    // ms. A repeated input is thus stopped after the same wait.
    PumpFor(std::chrono::milliseconds(input.size() % 200));
    StopScript(link);
    PumpFor(std::chrono::milliseconds(20));
}

} // namespace

std::vector<Reader> ScriptReaders()
{
    return {
        {"KeywordScripts", KeywordScripts, TranslateScript, Content::Text, 1000},
        {"ScriptBanks", Banks, InterpretBank},
        {"ZtlLines", Banks, CheckLines},
        {"ScriptsOnAMotor", LiveScripts, RunOnTheMotor, Content::Text, 60, sim::MotorKind::Maker},
    };
}

} // namespace zenthra
