#include "comm_server/script/script_runner.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr std::int32_t kStatusStoppedInPosition = 9;
constexpr std::chrono::milliseconds kBreath{1};

/// A bank that has gathered this much without a motion sends it and lets the others have a turn.
constexpr int kMostGatheredText = 4096;
/// Only loops whose ends do not match up grow beyond this.
constexpr int kLongestBankText = 4 << 20;

} // namespace

void CScriptRunner::Start()
{
    m_thread = std::jthread([this] { ScriptThread(); });
}

void CScriptRunner::ShutDown()
{
    m_control.Quit();
    m_thread = {};
}

void CScriptRunner::ScriptThread()
{
    while (const std::optional<std::vector<CText>> texts = m_control.BeginRun()) {
        Load(*texts);
        bool goesOn = true;
        while (goesOn && m_control.IsRunning())
            goesOn = RunPass();
        if (m_control.IsRunning())
            Fire(MotorEvent::ScriptFinished, 0);
        m_control.EndRun();
    }
}

void CScriptRunner::Load(const std::vector<CText>& texts)
{
    m_banks = std::span(m_allBanks).first(texts.size());
    for (std::size_t index = 0; index < texts.size(); ++index) {
        Bank& bank = m_banks[index];
        bank.awaited = {};
        bank.finished = false;
        if (texts[index].IsEmpty())
            continue;
        bank.text = m_translator.Translate(texts[index]);
        m_control.StoreTranslation(static_cast<std::int32_t>(index) + 1, bank.text);
        Fire(MotorEvent::ScriptTranslated, 0);
        // A loop that would repeat for ever, or repeat what follows it, moves nothing at all.
        if (!LoopsAreWhole(bank.text)) {
            m_context.window.Tell("Loop Error");
            bank.text = CText();
        }
    }
}

/// False when the run is over.
bool CScriptRunner::RunPass()
{
    const auto isHeld = [](const Bank& bank) { return bank.awaited.Any(); };
    const auto anyCanGoOn = [this] { return std::ranges::any_of(m_banks, &Bank::CanGoOn); };
    if (anyCanGoOn() && !m_control.WaitForStep()) {
        TakeStops();
        return false;
    }
    for (Bank& bank : m_banks) {
        if (bank.CanGoOn())
            Process(bank);
    }
    if (std::ranges::none_of(m_banks, isHeld))
        return anyCanGoOn();

    if (!anyCanGoOn())
        m_control.WaitForEvents();
    if (TakeStops() || !m_control.IsRunning())
        return false;
    for (std::vector<MotionReport> events = m_control.TakeEvents(); !events.empty(); events.pop_back()) {
        for (Bank& bank : m_banks)
            Apply(events.back(), bank);
    }
    ReportFinishedBanks();
    return true;
}

/// Empties the banks that the client has stopped, if it has stopped any.
bool CScriptRunner::TakeStops()
{
    const std::vector<std::int32_t> stops = m_control.TakeStops();
    for (const std::int32_t bank : stops)
        m_allBanks[bank - 1] = {};
    return !stops.empty();
}

void CScriptRunner::Process(Bank& bank)
{
    CText lines;
    const bool brokeOff = GatherLines(bank, lines);
    lines.Trim();
    bank.startedBy = m_context.queues.foreground.LastTicket() + 1;
    // The rest of a bank makes no sense without the lines before it.
    if (!lines.IsEmpty() && !Send(lines))
        bank = {};
    if (!bank.awaited.Any() && TakeStops())
        bank = {};
    if (brokeOff)
        LetQueueCatchUp();
}

/// True when it breaks off although the bank could go on: an endless loop, or a long one, never comes to a
/// motion by itself.
bool CScriptRunner::GatherLines(Bank& bank, CText& lines)
{
    bool roundBegun = false;
    while (bank.CanGoOn() && !m_control.IsInterrupted()) {
        if (bank.text.GetLength() > kLongestBankText) {
            m_words.Echo("OverLimit");
            bank.text = CText();
        }
        bank.text.TrimLeft();
        if (bank.text.StartsWith("If")) {
            // Neither branch of a condition that could not be judged may run.
            const std::optional<bool> condition = m_words.Values().Holds(bank.text.SplitAt("\r\n"));
            if (condition)
                ChooseBranch(bank.text, *condition);
            else
                bank = {};
        } else if (bank.text.StartsWith("Lp") && LoopLineAt(bank.text) != LoopLine::Start) {
            // The end of a loop whose start a condition has left out.
            m_context.window.Tell("Loop Error");
            bank = {};
        } else if (bank.text.StartsWith("Lp")) {
            const bool cameFullCircle = LoopCount(bank.text) == 0 && std::exchange(roundBegun, true);
            if (cameFullCircle || lines.GetLength() > kMostGatheredText)
                return true;
            UnrollLoop(bank.text);
        } else if (!m_words.TakeBlockWord(bank.text)) {
            GatherLine(bank, lines);
        }
    }
    return false;
}

void CScriptRunner::GatherLine(Bank& bank, CText& lines)
{
    const CText line = bank.text.SplitAt("\r\n");
    bank.awaited = FindMotions(line);
    for (int surplus = 0; surplus < bank.awaited.surplusBanks; ++surplus)
        m_context.window.Tell("You can not execute two banks or more at the same line");

    const CScriptWords::Line kind = bank.awaited.Any() ? CScriptWords::Line::Ztl : m_words.Perform(line);
    if (kind == CScriptWords::Line::Word)
        return;
    std::optional<CText> ztl =
        kind == CScriptWords::Line::Ztl ? m_words.Values().Substitute(line) : std::nullopt;
    if (!ztl) {
        bank = {};
        return;
    }
    ztl->Trim();
    if (!ztl->IsEmpty())
        lines += *ztl + "\r\n";
}

/// False when the link is closed or the client has stopped the script. Clients follow that stop with one for
/// the motors, and no line of the script may be queued behind it.
bool CScriptRunner::Send(const CText& lines, const CText& end)
{
    if (m_context.link.IsOpen()) {
        return m_control.UnlessInterrupted([&] {
            m_words.Echo(lines);
            m_commands.QueueForeground({lines + end, "", kScratchSlot, 0});
        });
    }
    // This tells the user of the closed link, and so waits for the client's thread.
    if (!m_control.IsInterrupted()) {
        m_words.Echo(lines);
        m_commands.SendZTL(lines + end, "", kScratchSlot, 0);
    }
    return false;
}

/// Keeps the queue short, so that a stop command of the client's is not stuck behind the script.
void CScriptRunner::LetQueueCatchUp()
{
    // Each line also leaves an event for the client.
    const auto isBehind = [this] {
        return m_context.queues.foreground.Count() > 1 || m_context.window.IsCongested();
    };
    do
        m_control.Sleep(kBreath);
    while (isBehind() && !m_control.IsInterrupted());
}

void CScriptRunner::Apply(const MotionReport& report, Bank& bank)
{
    const CMotorEventMessage& message = report.message;
    if (message.event == MotorEvent::NextSegment) {
        m_control.Sleep(kBreath);
        Send(TakeNextSegment(bank.text, message.motor), "\r\n");
        return;
    }
    // A motor that has not been started yet is still in position.
    if (report.after < bank.startedBy || message.motor < 1 || message.motor > kMaxMotors ||
        bank.awaited.events[message.motor - 1] != message.event)
        return;
    if (message.event == MotorEvent::Status && message.value != kStatusInPosition &&
        message.value != kStatusStoppedInPosition)
        m_context.window.Tell("MotorError");
    else
        bank.awaited.events[message.motor - 1] = 0;
}

void CScriptRunner::ReportFinishedBanks()
{
    for (std::size_t index = 0; index < m_banks.size(); ++index) {
        Bank& bank = m_banks[index];
        if (bank.text.IsEmpty() && !bank.awaited.Any() && !std::exchange(bank.finished, true))
            Fire(MotorEvent::ScriptFinished, static_cast<std::int32_t>(index) + 1);
    }
}

void CScriptRunner::Fire(MotorEventConstant event, std::int32_t value)
{
    m_context.window.Call([this, event, value] { m_context.window.FireMotorEvent(event, 0, value); });
}

} // namespace zenthra
