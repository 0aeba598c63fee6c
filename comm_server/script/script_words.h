#pragma once

#include "comm_server/commands.h"
#include "comm_server/script/script_control.h"
#include "comm_server/script/script_values.h"

namespace zenthra {

/// Carries out the words that the interpreter keeps from the motors. For the script thread.
class CScriptWords {
public:
    CScriptWords(const CCommContext& context, CCommands& commands, CScriptControl& control,
                 CStopwatch& clientStopwatch);

    /// Carries out and takes off the start of a bank's text a word that is not bound to one whole line; false
    /// when there is none.
    bool TakeBlockWord(CText& text);

    enum class Line { Ztl, Word, Exit };
    /// Carries out a line if it is a word, and tells what it was.
    Line Perform(const CText& line);

    /// Hands the client "Script = " and a line.
    void Echo(const CText& text);
    CScriptValues& Values() { return m_values; }

private:
    void Print(const CText& line);
    void PrintValue(const CText& label, std::int32_t value);
    std::int32_t Ask(const CText& query);
    void SetModemLine(ModemLine which, const CText& label, const CText& line);
    void Dwell(CText line);
    void PrintArgument(CText line);

    const CCommContext m_context;
    CCommands& m_commands;
    CScriptControl& m_control;
    CStopwatch& m_clientStopwatch;
    CScriptValues m_values;
};

} // namespace zenthra
