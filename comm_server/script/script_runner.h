#pragma once

#include "comm_server/script/script_text.h"
#include "comm_server/script/script_words.h"
#include "comm_server/translator.h"

namespace zenthra {

/// Runs banks of script side by side on a thread of its own. In each pass every bank sends its lines up to
/// the next motion, and is then held until the motors report its end.
class CScriptRunner {
public:
    CScriptRunner(const CCommContext& context, CCommands& commands, CTranslator& translator,
                  CStopwatch& clientStopwatch)
        : m_context(context), m_commands(commands), m_translator(translator),
          m_words(context, commands, m_control, clientStopwatch)
    {
    }

    void Start();
    /// The link and the window must have been closed.
    void ShutDown();

    CScriptControl& Control() { return m_control; }

private:
    struct Bank {
        /// What is left of it. A run that brings no new text for the bank goes on with this.
        CText text;
        AwaitedMotions awaited;
        /// The foreground task that starts those motions, or one before it.
        Ticket startedBy = 0;
        bool finished = false;

        bool CanGoOn() const { return !text.IsEmpty() && !awaited.Any(); }
    };

    void ScriptThread();
    void Load(const std::vector<CText>& texts);
    bool RunPass();
    bool TakeStops();
    void Process(Bank& bank);
    bool GatherLines(Bank& bank, CText& lines);
    void GatherLine(Bank& bank, CText& lines);
    bool Send(const CText& lines, const CText& end = {});
    void LetQueueCatchUp();
    void Apply(const MotionReport& report, Bank& bank);
    void ReportFinishedBanks();
    void Fire(MotorEventConstant event, std::int32_t value);

    const CCommContext m_context;
    CCommands& m_commands;
    CTranslator& m_translator;
    CScriptControl m_control;
    CScriptWords m_words;
    std::array<Bank, kScriptBanks> m_allBanks;
    /// Those of this run.
    std::span<Bank> m_banks;
    std::jthread m_thread;
};

} // namespace zenthra
