// The life of a CommPort, its stored properties, and the members that concern the link.

#include "comm_server/comm_port.h"

#include "comm_server/comm_core.h"
#include "comm_server/protocol/modbus.h"
#include "platform/server_module.h"

namespace zenthra {
namespace {

// The layout of the stored properties. Writing and reading both go through Serialize(), so the
// order and the widths of its fields are the format: a change to either makes streams that are
// already stored unreadable or wrongly read.
struct PersistedProperties {
    std::uint32_t version;
    std::int32_t width;
    std::int32_t height;
    std::int16_t timerInterval;
    std::int32_t backForeRatio;
    std::int32_t ztlCheck;
    std::int32_t writeToLogFile;
    std::int32_t schedulerStyle;
    std::int32_t rts;
    std::int32_t dtr;

    template <class Archive>
    void Serialize(Archive& archive)
    {
        archive(version, width, height, timerInterval, backForeRatio, ztlCheck, writeToLogFile,
                schedulerStyle, rts, dtr);
    }
};

// The version-dependent and the version-independent program ID both lead to this one class, and
// Create<CommPort> makes its objects.
constexpr ClassEntry kClasses[] = {
    {CLSID_CommPort, "Linkora.CommPort.1", "Linkora.CommPort", "CommPort Class", &Create<CommPort>}};

} // namespace

CommPort::CommPort() : m_core(std::make_shared<CCommCore>())
{
    // Start() cannot be part of the core's constructor: it calls weak_from_this(), which yields an
    // empty pointer until a shared_ptr owns the core.
    m_core->Start();
    // Taken after Start(), which sets the log mode, so that a new object does not count as
    // changed.
    m_savedProperties = StoredProperties();
}

CommPort::~CommPort()
{
    // This ends the work of the core but not necessarily its life: a call that is still running
    // may hold another pointer to it.
    m_core->ShutDown();
}

CConnectionPoint<_ICommPortEvents>& CommPort::Events()
{
    return m_core->window.Sinks();
}

Result CommPort::GetVersion(std::string& version)
{
    version = "1.81";
    return {};
}

// Stored properties.

std::string CommPort::StoredProperties() const
{
    // Most values come from the parts of the core that use them, so the snapshot shows what is in
    // force now, not what was last asked for.
    return StoreArchive(PersistedProperties{
        .version = kPropertyStreamVersion,
        .width = m_width,
        .height = m_height,
        .timerInterval = static_cast<std::int16_t>(m_core->scheduler.TimerInterval().count()),
        .backForeRatio = m_core->scheduler.Turns().Ratio(),
        .ztlCheck = m_core->exchanger.m_ZTLCheck,
        .writeToLogFile = m_core->log.Mode(),
        .schedulerStyle = m_schedulerStyle,
        .rts = m_core->link.IsLineOn(ModemLine::RTS),
        .dtr = m_core->link.IsLineOn(ModemLine::DTR),
    });
}

bool CommPort::IsDirty() const
{
    // Compares contents instead of keeping a flag, so a setting that is changed and then changed
    // back leaves the object unmodified.
    return StoredProperties() != m_savedProperties;
}

Result CommPort::Load(CArchiveReader& stream)
{
    // Everything is read into a local first, so a stream that is too short or of a newer version
    // leaves the object as it was. An older version passes the check and is read with the same
    // layout.
    PersistedProperties stored{};
    stored.Serialize(stream);
    if (stream.Failed() || stored.version > kPropertyStreamVersion)
        return {kFail, "The stored properties cannot be read."};
    m_width = stored.width;
    m_height = stored.height;
    // The setters pass the values on to the core, which storing them in fields would not do.
    put_TimerInterval(stored.timerInterval);
    put_m_BackForeRatio(static_cast<std::int16_t>(stored.backForeRatio));
    put_m_ZTLCheck(stored.ztlCheck);
    put_m_WriteToLogFile(stored.writeToLogFile);
    put_m_SchedulerStyle(stored.schedulerStyle);
    put_m_RTS(stored.rts);
    put_m_DTR(stored.dtr);
    // Read back from the core instead of copied from the stream, so whatever the setters made of
    // the values counts as unmodified.
    m_savedProperties = StoredProperties();
    return {};
}

Result CommPort::Save(CArchiveWriter& stream, bool clearDirty)
{
    // The same bytes are written and remembered, so IsDirty() is false right after a save that
    // clears it. With `clearDirty` false, as for saving a copy, the object stays as modified as it
    // was.
    const std::string properties = StoredProperties();
    stream.WriteBytes(properties);
    if (clearDirty)
        m_savedProperties = properties;
    return {};
}

// The link.

Result CommPort::OpenCommPort(std::string_view setting)
{
    // The temporary pointer from Core() lives until the end of the full expression, and so keeps
    // the core throughout Open().
    return Core()->linkControl.Open(CLinkSetting(setting));
}

Result CommPort::CloseCommPort()
{
    Core()->linkControl.Close();
    // Handlers that run here may release the CommPort, so no member is touched after this line.
    DispatchQueuedMessages();
    return {};
}

Result CommPort::GetCommPortList(std::int32_t& count, std::string& names)
{
    // Each name is followed by a space, the last one too: ports A and B give "A B " and a count of
    // 2. Without ports the text is empty and the count 0.
    const std::vector<ComPort> ports = ListComPorts();
    count = static_cast<std::int32_t>(ports.size());
    names.clear();
    for (const ComPort& port : ports)
        names += port.Name() + ' ';
    return {};
}

Result CommPort::SearchXPort(std::string& list)
{
    list = Core()->linkControl.SearchXPort();
    return {};
}

Result CommPort::get_m_WriteToLogFile(std::int32_t& value)
{
    value = m_core->log.Mode();
    return {};
}

Result CommPort::put_m_WriteToLogFile(std::int32_t value)
{
    Core()->linkControl.SetLogMode(value);
    return {};
}

// The lines of a serial port.

Result CommPort::get_m_RTS(std::int32_t& value)
{
    value = m_core->link.IsLineOn(ModemLine::RTS);
    return {};
}

Result CommPort::put_m_RTS(std::int32_t value)
{
    // Any value other than 0 switches the line on, so both 1 and -1 work as true.
    m_core->link.SetLine(ModemLine::RTS, value != 0);
    return {};
}

Result CommPort::get_m_DTR(std::int32_t& value)
{
    value = m_core->link.IsLineOn(ModemLine::DTR);
    return {};
}

Result CommPort::put_m_DTR(std::int32_t value)
{
    m_core->link.SetLine(ModemLine::DTR, value != 0);
    return {};
}

Result CommPort::get_m_RS232State(std::int32_t& value)
{
    value = m_core->link.ModemStatus();
    return {};
}

Result CommPort::get_m_CTS(std::int32_t& value)
{
    value = m_core->link.HasCtsFlowControl();
    return {};
}

// The pins of a device server.

Result CommPort::get_m_Direction(std::int32_t& value)
{
    return Core()->commands.Gpio(GpioCommand::ReadDirections, value);
}

Result CommPort::put_m_Direction(std::int32_t value)
{
    // `value` is this function's own copy, so nothing that Gpio() might leave in it reaches the
    // caller.
    return Core()->commands.Gpio(GpioCommand::WriteDirections, value);
}

Result CommPort::get_m_ActiveLevel(std::int32_t& value)
{
    return Core()->commands.Gpio(GpioCommand::ReadActiveLevels, value);
}

Result CommPort::put_m_ActiveLevel(std::int32_t value)
{
    return Core()->commands.Gpio(GpioCommand::WriteActiveLevels, value);
}

Result CommPort::get_m_States(std::int32_t& value)
{
    return Core()->commands.Gpio(GpioCommand::ReadStates, value);
}

Result CommPort::put_m_States(std::int32_t value)
{
    return Core()->commands.Gpio(GpioCommand::WriteStates, value);
}

Result CommPort::get_m_GPIONo(std::int32_t& value)
{
    return Core()->commands.Gpio(GpioCommand::ReadPins, value);
}

// Modbus.

Result CommPort::WriteByte(std::span<const std::uint8_t> bytes, std::int32_t length)
{
    // The view shares the caller's bytes without copying them. A negative length becomes 0, and
    // substr() stops at the end of the array: of 5 bytes, a length of 9 sends 5 and a length of -1
    // sends none.
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Core()->commands.WriteBytes(all.substr(0, std::max(length, 0)));
    return {};
}

Result CommPort::WriteString(std::string_view hex)
{
    Core()->commands.WriteFrame(hex);
    return {};
}

Result CommPort::ReadString(std::string& hex)
{
    hex = m_core->link.Received().TakeFrame();
    return {};
}

Result CommPort::AscToModbus(std::string_view command, std::int32_t station, std::int32_t function,
                             std::int32_t address, std::string& frame)
{
    // Only builds the text of the request; nothing goes to the link.
    frame = CommandRequest(command, station, function, address).Str();
    return {};
}

Result CommPort::AscToModBusPLC(std::string_view command, std::int32_t station, std::int32_t function,
                                std::int32_t address, std::string& frame)
{
    frame = RegisterRequest(command, station, function, address).Str();
    return {};
}

Result CommPort::ZTL_CRC(std::string& command)
{
    // The caller's text is replaced by the sealed one, which is then sent. If no sealed text
    // results, the command stays as it was, nothing is sent, and the call still succeeds.
    if (const std::optional<CText> sealed = WithCrcText(command)) {
        command = sealed->Str();
        Core()->commands.WriteBytes(*sealed);
    }
    return {};
}

} // namespace zenthra

ZENTHRA_EXPORT_SERVER(zenthra::kClasses)
