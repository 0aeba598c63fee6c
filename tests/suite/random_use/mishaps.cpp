/*
 * Upsets the simulated motors and the simulated web database at random, and puts them right again.
 * Cause draws one entry from a table, runs it and returns its name, and MendAll takes back what
 * lasts. Two flags carry the state between them: they record that the rig was unplugged or
 * switched off. Random text sent to either side comes from Nonsense, which keeps the time-out
 * value out.
 */
#include "tests/suite/random_use/mishaps.h"

#include "tests/suite/support/motor_talk.h"
#include "tests/suite/support/mutation.h"
#include "tests/suite/support/time_out_watch.h"

#include <utility>

namespace zenthra {

const char* CMishaps::Cause()
{
    using sim::FaultKind;
    using WebKind = sim::WebFault::Kind;
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. Written inside a member function, they may use private members.
    struct Mishap {
        const char* name;
        void (*cause)(CMishaps&);
    };
    static constexpr WebKind kWebFaults[] = {WebKind::HangUp, WebKind::ErrorStatus, WebKind::GarbagePage,
                                             WebKind::NotHttp, WebKind::CutShort};
    // clang-format off
    static constexpr Mishap kMishaps[] = {
        {"silence",        [](CMishaps& m) { m.Inject(FaultKind::Silent); }},
        {"lost answer",    [](CMishaps& m) { m.Inject(FaultKind::Unanswered); }},
        {"short answer",   [](CMishaps& m) { m.Inject(FaultKind::CutShort); }},
        {"late answer",    [](CMishaps& m) { m.Inject(FaultKind::Late); }},
        {"garbled answer", [](CMishaps& m) { m.Inject(FaultKind::Garble); }},
        {"wrong answer",   [](CMishaps& m) { m.Inject(FaultKind::Answer); }},
        {"refused write",  [](CMishaps& m) { m.Inject(FaultKind::RefuseWrite); }},
        {"restart",        [](CMishaps& m) { m.Inject(FaultKind::Restart); }},
        {"hang-up",        [](CMishaps& m) { m.Inject(FaultKind::CloseConnection); }},
        {"noise",          [](CMishaps& m) { m.m_rig.Emit(m.Nonsense()); }},
        {"power cycle",    [](CMishaps& m) { m.m_rig.PowerCycle(); }},
        {"one motor's power cycle", [](CMishaps& m) { m.PowerCycleOneMotor(); }},
        {"power off",      [](CMishaps& m) { m.m_rig.PowerOff(); m.m_poweredOff = true; }},
        {"unplugging",     [](CMishaps& m) { m.m_rig.Unplug(); m.m_unplugged = true; }},
        {"relay record",   [](CMishaps& m) { m.PostToSession(); }},
        {"web fault",      [](CMishaps& m) { m.m_database.SetFault({.kind = m.m_dice.Pick(kWebFaults)}); }},
    };
    // clang-format on
    const Mishap mishap = m_dice.Pick(kMishaps);
    mishap.cause(*this);
    // Points to a string literal, so it outlives the local copy of the entry.
    return mishap.name;
}

const char* CMishaps::PowerCycleOneMotor()
{
    // The table entry ignores the name returned here, so Cause reports only that one motor was
    // cycled, not which.
    const bool first = m_dice.OneIn(2);
    m_rig.PowerCycle(first ? 1 : 2);
    return first ? "power cycle of motor 1" : "power cycle of motor 2";
}

void CMishaps::MendAll()
{
    // Faults are cleared whether or not one was set, but plugging in and powering on happen only
    // if the flag says so. Each flag is reset as it is read, so a second call does neither again.
    m_rig.ClearFaults();
    m_database.ClearFault();
    if (std::exchange(m_unplugged, false))
        m_rig.PlugIn();
    if (std::exchange(m_poweredOff, false))
        m_rig.PowerOn();
}

void CMishaps::Inject(sim::FaultKind kind)
{
    // A restart is injected once only, as one at each match would keep restarting the motor. For
    // that kind the dice are not even thrown.
    const bool lasts = kind != sim::FaultKind::Restart && m_dice.OneIn(2);
    // Skip is drawn from 0 to 3 and the delay from 0 to 299 ms. Each field is filled whatever the
    // kind, so the draws do not depend on which fields a fault uses.
    m_rig.Inject({.kind = kind,
                  .skip = m_dice.Below(4),
                  .span = lasts ? sim::FaultSpan::EachMatch : sim::FaultSpan::Once,
                  .delay = std::chrono::milliseconds(m_dice.Below(300)),
                  .text = Nonsense()});
}

void CMishaps::PostToSession()
{
    // Either a listing command or nonsense, and the same record goes into both tables, under a
    // sender's name of its own.
    const std::string command = m_dice.OneIn(2) ? m_dice.Pick(kListings) : Nonsense();
    const sim::RelayRecord record{kSessionId, "stranger", "1," + command};
    m_database.ChangeTables([&](sim::WebTables& tables) {
        tables.sent.push_back(record);
        tables.received.push_back(record);
    });
}

std::string CMishaps::Nonsense()
{
    // A motor that says -99999999 cannot be told from one that did not answer, and what it says is shown
    // as it came. Nothing here says it, so that the sittings can look for the time-out value everywhere.
    for (;;) {
        // A text that holds the time-out value is thrown away whole and drawn anew, so the number
        // of dice throws varies.
        std::string nonsense = Mutate(m_dice.Pick(kMotorTalk), Content::Text, m_dice);
        if (!HoldsTimeOut(nonsense))
            return nonsense;
    }
}

} // namespace zenthra
