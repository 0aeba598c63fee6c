#include "interfaces/ztl_script.h"

#include "platform/server.h"
#include "tests/support/testing.h"

namespace zenthra {
namespace {

using testing::HasSubstr;

class Translator : public testing::Test {
protected:
    struct Case {
        std::string script;
        /// Its lines that are not empty, joined by " / ".
        std::string ztl;
        std::vector<std::string> messages;
    };

    void SetUp() override { ASSERT_TRUE(IsOk(CreateInstance(CLSID_ZTLScript, m_translator))); }

    std::string Translate(std::string_view script)
    {
        std::string ztl;
        EXPECT_TRUE(IsOk(m_translator->m_Script2ZTL(script, ztl)));
        return ztl;
    }

    void Expect(std::initializer_list<Case> cases)
    {
        for (const Case& row : cases) {
            CText lines;
            for (CText rest = Translate(row.script); !rest.IsEmpty();) {
                if (const CText line = rest.SplitAt("\r\n"); !line.IsEmpty())
                    lines += (lines.IsEmpty() ? "" : " / ") + line;
            }
            EXPECT_EQ(lines, row.ztl) << row.script;
            EXPECT_EQ(m_user.TakeTexts(), row.messages) << row.script;
        }
    }

    CScriptedPrompter m_user;
    std::shared_ptr<IZTLScript> m_translator;
};

TEST_F(Translator, LinesAreTrimmedAndEndInCrLf)
{
    EXPECT_EQ(Translate(""), "\r\n");
    EXPECT_EQ(Translate("Loop(3)\r\n  ?96.1\t\r\n\r\nLoopEnd"), "Lp3\r\n?96.1\r\n\r\nLp\r\n");
}

TEST_F(Translator, ExpandsSimpleCalls)
{
    Expect({
        {"SetKParam(1,37,3)\rDisable(2)\rEnable(3)\rOriginSearch(4)\rSetOrigin(5)",
         "K37.1=3 / ).2 / (.3 / |.4 / |2.5"},
        {"Stop(3)\rStop(1,,3)\rStart( 2 )\rStatus(4)", "].3 / ].1 / ^.2 / ?99.4"},
        {"SetOutput(1,2,1)\rSetOutput(1,2,0)\rReadInput(1,3)", "O2.1 / F2.1 / ?70.1&3"},
        {"ExecuteProgram(1,5)\rGetParameter(1,?,96)", "[5.1 / ?96.1"},
        {"ABSMove(1,100,500,20000)", "a.1=100,s.1=500,p.1=20000,^.1"},
        {"IncrementalMove(2,10,50,-7)", "a.2=10,s.2=50,p.2+=-7,^.2"},
        {"SetScriptVar(3,9)\rGetScriptVar(3)", "sVar3=9 / ?sVar3"},
        {"SetSpeedControlMode(1,2,3)\rNot in used(1)", ""},
    });
}

TEST_F(Translator, ACallIsClosedOnItsLineAndStandsOnALineOfItsOwn)
{
    Expect({
        {"Start(1) Stop(2)\rDisable(1)Enable(1)\rStatus(1)  ,Start(2)",
         "^.1 / ].2 / ).1 / (.1 / ?99.1  ,^.2"},
        {"If(sVar1==2) Start(1)\rEnd If", "If(sVar1==2) / ^.1 / End If"},
        // Else and End If are lines of their own to the interpreter, which would send them with the call.
        {"If(sVar1==2) Start(1) Else Stop(1)\rEnd If\rIf(sVar1==3)\rStart(2)End If",
         "If(sVar1==2) / ^.1 / Else / ].1 / End If / If(sVar1==3) / ^.2 / End If"},
        {"Loop(2) Start(1) LoopEnd", "Lp2 / ^.1 / Lp"},
        // Not the raw text, and not the lines below as its arguments.
        {"ABSMove(1,100,500,300\rStart(2)\rStop\rSetSpeedControlMode(1",
         "^.2",
         {"Stop Error", "ABSMove Error"}},
        {"Loop(2\rStart(1)\rLoopEnd", "", {"Loop Error"}},
        // Nor closed by the ")" of a call's expansion.
        {"Start(1 Disable(2)\rSetScriptVar(3,ReadInput(1,3)",
         ").2 / ?70.1&3",
         {"Start Error", "SetScripVar Error"}},
        // A refused call goes as a whole: the ")" left behind would go out as a disable.
        {"Start(GetScriptVar(1))\rABSMove(1,100,500,GetScriptVar(1))\rStop(1)",
         "].1",
         {"ABSMove Error", "Start Error"}},
        // Inside a longer word a keyword is no call.
        {"Stopper\rStart(1)", "Stopper / ^.1"},
    });
}

TEST_F(Translator, AMotorIsOneThatAnswers)
{
    Expect({
        {"ABSMove(+1,100,500,300)\rStart(0)\rStop(17)\rStatus(-1)\rLine(0,2,0,1000,500)\rPolygon(1,+2,1,1000,0,"
         "500,0)\rReadInput(0,3)",
         "",
         {"Stop Error", "ReadInput Error", "Polygon Error", "ABSMove Error", "Status Error", "Start Error",
          "Line Error"}},
        {"Start(16)\rStart(sVar1)\rStop(01)", "^.16 / ^.sVar1 / ].01"},
    });
}

TEST_F(Translator, ReportsAndRemovesFaultyCalls)
{
    Expect({
        {"Stop(1,2)\r?96.1", "?96.1", {"Stop Error"}},
        {"Stop(,3)", "", {"Stop Error"}},
        {"SetOutput(1,2,5)", "", {"SetOutput(WrongValue) Error"}},
        {"GetParameter(1)\rSetScriptVar(1)", "", {"GetParamter Error", "SetScripVar Error"}},
        {"Line(1,2,0,0,0,0)\rCircle(1,2,0,3600,1000,500,0)", "", {"Circle Error", "Line Error"}},
        {"Line(1,2,0,2000000000,500,0.5)", "", {"Line Error"}},
        {"Polygon(1,2,2000000000,1,0,1,0)", "", {"Polygon Error"}},
        // A speed that the divisor cuts to 0 would hold the script for ever at a motion that never ends.
        {"Line(1,2,0,1000,1,2)\rCircle(1,2,900,900,500,9,10)", "", {"Circle Error", "Line Error"}},
        {"Line(1,2,0,1000,-1,0.5)",
         "R1.1=2000,R2.1=0,R3.1=0,S15.1=-2 / R1.2=2000,R2.2=0,R3.2=0,S15.2=-2 / @.1,@.2"},
    });
    // A name that no definition replaced, or an argument left empty, is not taken for 0.
    Expect({
        {"Line(1,2,ANGLE,1000,500)", "", {"Line Error"}},
        {"Line(1,2,0,1000,)", "", {"Line Error"}},
        {"Line(X,2,0,1000,500,60,70)", "", {"Line Error"}},
        {"Line(1,2,0,1000,500,D)", "", {"Line Error"}},
        {"Circle(1,2,0,ARC,1000,500,0.5)", "", {"Circle Error"}},
        {"Polygon(1,2,4,1000,START,500,0)", "", {"Polygon Error"}},
        {"Polygon(1,3,4,SIDE,0,500,0)", "", {"Polygon Error"}},
        {"Polygon(1,2,1,sVar1,0,sVar2,0)",
         "R1.1=sVar1,R2.1=0,R3.1=0,S15.1=sVar2 / R1.2=sVar1,R2.2=0,R3.2=0,S15.2=sVar2 / @.1,@.2"},
        {"Line(1,2,0,1000,500,+0.5)",
         "R1.1=2000,R2.1=0,R3.1=0,S15.1=1000 / R1.2=2000,R2.2=0,R3.2=0,S15.2=1000 / @.1,@.2"},
    });
    Translate("Line(1)");
    EXPECT_EQ(m_user.Messages().at(0).caption, "ErrorInfo");
}

TEST_F(Translator, AnArgumentIsANumberOrAVariableUnlessItsLineTakesAText)
{
    // Empty, or a name that no definition replaced: the motor would take the value or the motor number that
    // it had last.
    Expect({
        {"ABSMove(1,100,500,)", "", {"ABSMove Error"}},
        {"ABSMove(1,100,500,POS)", "", {"ABSMove Error"}},
        {"IncrementalMove(1,100,500,DIST)", "", {"IncrementalMove Error"}},
        {"Start(MOTOR)\rStop()\rEnable(+)\rDisable(1-1)",
         "",
         {"Disable Error", "Enable Error", "Stop Error", "Start Error"}},
        {"ExecuteProgram(1,)\rSetKParam(1,37,)\rSetOutput(M,2,1)",
         "",
         {"SetKParam Error", "SetOutput Error", "ExecuteProgram Error"}},
        {"OriginSearch(sVar)\rSetOrigin(sVar1x)\rStatus(A)",
         "",
         {"OriginSearch Error", "Status Error", "SetOrigin Error"}},
        {"GetParameter(1,^,96)\rGetParameter(1, ,96)\rGetParameter(1,?,N)",
         "",
         {"GetParamter Error", "GetParamter Error", "GetParamter Error"}},
        // As an operand, a variable in the query would be read for the variable itself.
        {"ReadInput(sVar1,3)", "", {"ReadInput Error"}},
        {"SetScriptVar(1,)\rSetScriptVar(1,X)\rSetScriptVar(1,-sVar2)\rSetScriptVar(N,1)\rGetScriptVar(sVar1)",
         "",
         {"SetScripVar Error", "SetScripVar Error", "SetScripVar Error", "SetScripVar Error",
          "GetScriptVar Error"}},
    });
    Expect({
        {"ABSMove(1,100,500,sVar12)\rStart(sVar2)\rExecuteProgram(sVar1,-3)",
         "a.1=100,s.1=500,p.1=sVar12,^.1 / ^.sVar2 / [-3.sVar1"},
        {"GetParameter(1,K,37)\rGetParameter(sVar1,?P,3)", "K37.1 / ?P3.sVar1"},
        {"SetScriptVar(2,sVar1 + 10)\rSetScriptVar(3,ReadInput(1,3))\rSetScriptVar(4,K37.1)\rSetScriptVar(5,-7)",
         "sVar2=sVar1 + 10 / sVar3=?70.1&3 / sVar4=K37.1 / sVar5=-7"},
    });
}

TEST_F(Translator, ANumberIsDigitsWithAtMostOneSignInFront)
{
    Expect({
        {"Line(-,2,0,1000,500)", "", {"Line Error"}},
        {"Line(1,2,0,1000-1,500)", "", {"Line Error"}},
        {"Line(1,2,0,99999999999,500)", "", {"Line Error"}},
        // Digits that do not fit in 32 bits would go out cut, or as they stand to a motor that cannot read
        // them.
        {"SetScriptVar(1,99999999999)\rSetScriptVar(2,sVar1*99999999999)\rDefine N 2147483648\rExecuteProgram(1,N)",
         "",
         {"ExecuteProgram Error", "SetScripVar Error", "SetScripVar Error"}},
        {"SetScriptVar(1,-2147483648)\rSetScriptVar(2,2147483647)", "sVar1=-2147483648 / sVar2=2147483647"},
        {"Line(1,2,0,1000,500,inf)\rLine(1,2,0,1000,500,1e3)\rLine(1,2,0,1000,500,.)",
         "",
         {"Line Error", "Line Error", "Line Error"}},
        {"Circle(1,2,0,+,1000,500)", "", {"Circle Error"}},
        {"Polygon(1-,2,4,1000,0,500,0)", "", {"Polygon Error"}},
        {"Polygon(1,2,1,+1000,-0,+500,0)",
         "R1.1=+1000,R2.1=0,R3.1=0,S15.1=+500 / R1.2=+1000,R2.2=0,R3.2=0,S15.2=+500 / @.1,@.2"},
    });
}

TEST_F(Translator, APolygonsModeIsZeroOrOne)
{
    Expect({
        {"Polygon(1,2,2,1000,0,500,)", "", {"Polygon Error"}},
        {"Polygon(1,2,2,1000,0,500,2)", "", {"Polygon Error"}},
        {"Polygon(1,2,2,1000,0,500,MODE)", "", {"Polygon Error"}},
    });
}

TEST_F(Translator, ALoopThatCannotCountLeavesNothingOfTheScript)
{
    const char* const scripts[] = {
        "A\rLoop()\r^.1\rLoopEnd\rC",
        "A\rLoop( )\r^.1\rLoopEnd\rC",
        "Define N\rA\rLoop(N)\r^.1\rLoopEnd",
        "A\rLoop(COUNT)\r^.1\rLoopEnd\rC",
        "A\rLoop(-1)\r^.1\rLoopEnd\rC",
        "A\rLoop(1,2)\r^.1\rLoopEnd\rC",
        "A\rLoopEnd\rC",
        "A\rLoop(2)\rB\rLoopEnd\rLp\rC",
        "Loop(99999999999)\rA\rLoopEnd",
        // The inner loop would be restated with each repetition of the outer one.
        "Loop(2)\rA\rLoop(2)\rB",
    };
    for (const char* script : scripts)
        Expect({{script, "", {"Loop Error"}}});
    Expect({
        {"Loop(0)\r^.1\rLoopEnd", "Lp0 / ^.1 / Lp"},
        {"Loop(2)\rA\rLoop(2)\rB\rLoopEnd", "Lp2 / A / Lp2 / B / Lp"},
        {"Define N 3\rLoop(N)\rLoop(+02)\r^.1\rLoopEnd\rLoopEnd", "Lp3 / Lp2 / ^.1 / Lp / Lp"},
        {"Lp2\r^.1\rLoopEnd\rBankStart\rLp\rBankEnd", "Lp2 / ^.1 / Lp / BankStart / Lp / BankEnd"},
    });
}

TEST_F(Translator, APrintsTextIsPrintedAsWritten)
{
    Expect({
        {"Print(Start the motor)\rPrint(\"Stop(1) LoopEnd\")",
         "Print(Start the motor) / Print(\"Stop(1) LoopEnd\")"},
        {"Print(Define X 3)\rStart(X)", "Print(Define X 3)", {"Start Error"}},
        {"DefineMotion(M,0)\r^.1\rDefineMotionEnd\rPrint(M)\rM", "Print(M) / ^.1"},
        {"Define X 5\rPrint(X)\rStart(X)", "Print(5) / ^.5"},
    });
}

TEST_F(Translator, NoLineIsLostOrSkipped)
{
    Expect({
        {"StartStep\rDwell(100)\rBankStart\rStart(1)", "StartStep / Dwell(100) / BankStart / ^.1"},
        {"NoLineFeed\rDwell(5)\rWithLineFeed\rDwell(6)", "NoLineFeed / Dwell(5) / WithLineFeed / Dwell(6)"},
        {"            Stop(1)\rStop(2)", "].1 / ].2"},
    });
}

TEST_F(Translator, AppliesDefinitions)
{
    Expect({
        {"Define A 10\r\n\r\nABSMove(1,A,A,A)\rP.AA", "a.1=10,s.1=10,p.1=10,^.1 / P.AA"},
        {"Define N 2\rDefineMotion(M1,0)\rStop(N)\rStart(1)\rDefineMotionEnd\rM1\rM12\rM1",
         "].2 / ^.1 / M12 / ].2 / ^.1"},
        {"DefineMotion(M,0)\r^.1\rDefineMotionEnd\r?96.1\rDefineMotionEnd\rM",
         "^.1",
         {"DefineMotion block has problem"}},
        {"DefineMotion(M)\r^.1", "^.1", {"DefineMotion Error"}},
    });

    CText many, explosive;
    for (int i = 1; i <= 201; ++i) {
        many += FormatText("Define N%d %d\r", i, i);
        explosive += "Define X X,X\r";
    }
    Expect({{many.Str() + "N200,N201", "200,N201"}, {explosive.Str() + "X", "", {"Define Error"}}});
}

TEST_F(Translator, ComputesTwoAxisPaths)
{
    Expect({
        {"Line(2,1,0,1000,505,10)",
         "R1.2=100,R2.2=900,R3.2=0,S15.2=50 / R1.1=100,R2.1=-900,R3.1=0,S15.1=50 / @.2,@.1"},
        {"Line(2,1,0,1000,500,60,70,2)",
         "R1.2=500,R2.2=900,R3.2=0,R4.2=70,R5.2=250,R6.2=30 / R1.1=500,R2.1=900,R3.1=0,R4.1=70,R5.1=250,R6.1=30 / @.2,@.1"},
        {"Circle(2,4,0,-3600,1000,500)",
         "R1.2=1000,R2.2=-900,R3.2=-3600,S15.2=500 / R1.4=1000,R2.4=0,R3.4=-3600,S15.4=500 / @.2,@.4"},
        {"Circle(1,2,0,10,10,0,3,5)",
         "R1.1=10,R2.1=0,R3.1=10,R4.1=5,R5.1=0,R6.1=3 / R1.2=10,R2.2=0,R3.2=10,R4.2=5,R5.2=0,R6.2=3 / @.1,@.2"},
        {"Polygon(1,3,2,1000,50,500,1)",
         "R1.1=1000,R2.1=1850,R3.1=0,S15.1=500 / R1.3=1900,R2.3=1850,R3.3=0,S15.3=500 / @.1,@.3 / "
         "R1.1=1900,R2.1=3650,R3.1=0,S15.1=500 / R1.3=2800,R2.3=3650,R3.3=0,S15.3=500 / @.1,@.3"},
    });
}

TEST_F(Translator, TheSpeedUnitLastsAndDecidesACirclesRamp)
{
    // Its travel is 1.26 divided by the unit, and a ramp needs 0.1.
    const char* const circle = "Circle(1,2,0,3600,1000,500,7,5)";
    const std::pair<const char*, const char*> replies[] = {
        {"", "R4.1=0,"},
        {"K37.1=30\r\n", "R4.1=5,"},
        {"K37.1=15", "R4.1=5,"},
        {"k37.1=5", "R4.1=0,"},
        // Only what is written to K37 counts.
        {"p.1=25\r\n?K37.1", "R4.1=0,"},
        {"K370.1=30", "R4.1=0,"},
        {"K37.1=100", "R4.1=5,"},
        {"K37.1=abc", "R4.1=5,"},
        {"K37=0", "R4.1=0,"},
        {"?K37.1\r\nK37.2=25", "R4.1=5,"},
    };
    for (const auto& [reply, ramp] : replies) {
        Translate(reply);
        EXPECT_THAT(Translate(circle), HasSubstr(ramp)) << reply;
    }
}

} // namespace
} // namespace zenthra
