/*
 * Drives the simulated motors in ticks of 1 ms on the event loop's thread. Received bytes are
 * gathered into lines, each line goes to the chain or through a fault, and the replies travel over
 * the wire to the outlets. Every event first catches up with the clock, and a timer is set only
 * while something is still to move or to be sent. An outlet that has not passed on all its bytes
 * stalls the wire for the others too.
 */
#include "simulator/world.h"

#include <algorithm>
#include <utility>

namespace zenthra::sim {
namespace {

constexpr std::chrono::milliseconds kTick{1};

/// Time that the thread was kept from running is made up for, up to this much.
constexpr std::chrono::milliseconds kLongestCatchUp{250};

constexpr std::size_t kLongestLine = 4096;

/// Noise that keeps the lines apart, and holds neither a keyword nor a number.
std::string Garbled(std::string text)
{
    constexpr std::string_view kNoise = "#~\x7F\xE5&\xFF;_";
    for (char& ch : text) {
        // Picks by the character's value, so the length stays the same: "A" is 65, and 65 % 8 = 1
        // picks "~".
        if (ch != '\r' && ch != '\n')
            ch = kNoise[static_cast<unsigned char>(ch) % kNoise.size()];
    }
    return text;
}

} // namespace

CRig::CWorld::CWorld(const RigSetup& rigSetup)
    : setup(rigSetup), chain(setup.motor, setup.motors), wire(setup.baud)
{
    const auto receiver = [this](std::string_view bytes) { Happen([&] { Receive(bytes); }); };
    if (setup.serial) {
        m_serial = m_loop.MakeSerialPort(setup.comPort, receiver);
        m_outlets.push_back({m_serial.get()});
    }
    if (setup.deviceServer) {
        m_deviceServer = m_loop.MakeDeviceServer(*setup.deviceServer, receiver);
        m_outlets.push_back({m_deviceServer.get()});
    }
    // Comes last, since the events that the loop runs use the outlets filled above.
    m_loop.Start();
}

CRig::CWorld::~CWorld()
{
    // The endpoints and outlets are declared after the loop and so destroyed before it; it has to
    // stop first, or an event could still use them.
    m_loop.Stop();
}

CSerialEndpoint& CRig::CWorld::Serial()
{
    if (!m_serial)
        throw std::logic_error("The rig has no COM port");
    return *m_serial;
}

CDeviceServer& CRig::CWorld::DeviceServer()
{
    if (!m_deviceServer)
        throw std::logic_error("The rig has no device server");
    return *m_deviceServer;
}

bool CRig::CWorld::HasClient() const
{
    return std::ranges::any_of(m_outlets, [](const Outlet& outlet) { return outlet.endpoint->HasClient(); });
}

void CRig::CWorld::PowerOff()
{
    chain.PowerOff();
    wire.Clear();
    // A half-received line would otherwise be joined to the first bytes that come after power
    // returns.
    m_partialLine.clear();
}

void CRig::CWorld::Receive(std::string_view bytes)
{
    for (const char byte : bytes) {
        const bool endsLine = byte == '\r' || byte == '\n';
        // The LF of a CR LF finds an empty line and is passed over, so the pair ends one line, not
        // two. Bytes beyond kLongestLine are dropped, and the line is heard without them.
        if (endsLine && !m_partialLine.empty())
            HearLine(std::exchange(m_partialLine, {}));
        else if (!endsLine && m_partialLine.size() < kLongestLine)
            m_partialLine += byte;
    }
}

void CRig::CWorld::HearLine(const std::string& line)
{
    if (setup.keepsLines)
        lines.push_back({line, Clock::now()});
    chain.Arrive(line);
    if (const std::optional<Fault> fault = faults.Strike(line))
        return HearFaultyLine(line, *fault);
    const Reply reply = chain.Hear(line);
    wire.Put(reply.echo + reply.answer);
}

void CRig::CWorld::HearFaultyLine(const std::string& line, const Fault& fault)
{
    const auto whole = [&](bool refuseWrites = false) {
        const Reply reply = chain.Hear(line, refuseWrites);
        return reply.echo + reply.answer;
    };
    // Only the cases that call Hear let the motors act on the line: Silent leaves them untouched,
    // while Unanswered has them obey and withholds the answer.
    switch (fault.kind) {
    case FaultKind::Silent: break;
    case FaultKind::Unanswered: wire.Put(chain.Hear(line).echo); break;
    case FaultKind::Answer: wire.Put(chain.Hear(line).echo + fault.text); break;
    case FaultKind::Garble: wire.Put(Garbled(whole())); break;
    case FaultKind::RefuseWrite: wire.Put(whole(true)); break;
    case FaultKind::Late: wire.Put(whole(), fault.delay); break;
    case FaultKind::CutShort: {
        const Reply reply = chain.Hear(line);
        // Keeps half the answer by default, rounded down: 4 bytes of 9. The echo stays whole.
        wire.Put(reply.echo + reply.answer.substr(0, fault.keep.value_or(reply.answer.size() / 2)));
        break;
    }
    case FaultKind::ByteAtATime:
        for (const char byte : whole())
            wire.Put(std::string(1, byte), fault.delay);
        break;
    case FaultKind::Restart:
        PowerOff();
        chain.PowerOn();
        Report(chain.TakeOutput());
        break;
    case FaultKind::Unplug:
        if (m_serial)
            m_serial->Disconnect();
        break;
    case FaultKind::CloseConnection:
        if (m_deviceServer)
            m_deviceServer->Disconnect();
        break;
    }
}

void CRig::CWorld::CatchUp()
{
    const Clock::time_point present = Clock::now();
    // After an idle spell the clock jumps to the present. While ticking, a gap of 400 ms leaves at
    // most 250 ticks to make up, and the other 150 ms are lost.
    m_now = m_ticking ? std::max(m_now, present - kLongestCatchUp) : present;
    // When the motors ask for more than the machine can do, their time slows and lines are still heard.
    for (; m_now + kTick <= present && Clock::now() < present + 10 * kTick; m_now += kTick)
        Tick();
}

void CRig::CWorld::Tick()
{
    // Fractions carry over: a scale of 2.5 gives 2 steps, then 3, and 0.25 gives one step every
    // fourth tick.
    for (m_stepsOwed += chain.NeedsTime() ? setup.timeScale : 0; m_stepsOwed >= 1; --m_stepsOwed)
        Report(chain.Step(wire.HasRoom()));
    while (wire.HasRoom() && !faults.HasSilenced()) {
        std::string samples = chain.FillLine();
        if (samples.empty())
            break;
        wire.Put(std::move(samples));
    }
    if (!IsBlocked())
        wire.Tick();
    Deliver();
}

void CRig::CWorld::Report(std::string text)
{
    if (!faults.HasSilenced())
        wire.Put(std::move(text));
}

void CRig::CWorld::Deliver()
{
    // Each outlet gets the same bytes and keeps what its endpoint did not accept. Nothing more is
    // taken from the wire until all have caught up.
    const std::string bytes = IsBlocked() ? std::string() : wire.Take();
    for (Outlet& outlet : m_outlets) {
        outlet.unsent += bytes;
        if (!outlet.unsent.empty())
            outlet.unsent.erase(0, outlet.endpoint->Send(outlet.unsent));
    }
}

/// A client that does not read holds up the wire, and the wire the streams: nothing is lost, nothing piles
/// up.
bool CRig::CWorld::IsBlocked() const
{
    return std::ranges::any_of(m_outlets, [](const Outlet& outlet) { return !outlet.unsent.empty(); });
}

void CRig::CWorld::KeepTicking()
{
    // An idle rig sets no timer, and m_ticking keeps a second one from being set while one is
    // pending.
    if (m_ticking || (wire.IsEmpty() && !IsBlocked() && !chain.NeedsTime()))
        return;
    m_ticking = true;
    // The flag is cleared inside the event, after CatchUp has run. Cleared any earlier, it would
    // make CatchUp take the rig for idle and skip the time that has passed.
    m_loop.CallAt(m_now + kTick, [this] { Happen([this] { m_ticking = false; }); });
}

} // namespace zenthra::sim
