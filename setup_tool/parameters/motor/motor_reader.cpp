#include "setup_tool/parameters/motor/motor_reader.h"

#include "setup_tool/parameters/motor/exchange.h"
#include "setup_tool/parameters/motor/replies.h"
#include "setup_tool/resources/strings/parameters.h"

#include <algorithm>
#include <array>

namespace zenthra {
namespace {

/// The firmware that does not report its sizes has these gains, "H0" to "H7", or none.
constexpr int kGainsOfEarlierFirmware = 8;

constexpr std::pair<TableId, const char*> kDumpCommands[] = {
    {TableId::K, "?87"}, {TableId::P, "?91"},     {TableId::S, "?92"}, {TableId::A, "?93"},
    {TableId::T, "?94"}, {TableId::Singles, "?"}, {TableId::H, "%87"}, {TableId::R, "?R"},
    {TableId::V, "?V"},  {TableId::M, "?M"},      {TableId::N, "?N"},
};

const char* DumpCommand(TableId table)
{
    return std::ranges::find(kDumpCommands, table, &std::pair<TableId, const char*>::first)->second;
}

/// The name of the dump's last value.
CText DumpWait(TableId table, const CMotorData& data)
{
    if (table == TableId::H)
        return "H7*";
    return FormatText("%s.%d*", ValueId{table, data.m_layout.Size(table)}.Name(), data.m_nMotor);
}

bool HasNoOpenLine(const CText& dump)
{
    return dump.IsEmpty() || dump.EndsWith("\n");
}

/// The echoes of earlier writes may come before it, and look just like values.
CText AfterEcho(CText reply, const CText& command)
{
    if (("\n" + reply).Contains("\n" + command + "\r\n"))
        reply.SplitAt(command + "\r\n");
    return reply;
}

} // namespace

CMotorReader::CMotorReader(CCommLink& link, int motor, const CTableLayout& layout, Generation generation)
    : m_link(link), m_data{.m_nMotor = motor, .m_generation = generation, .m_layout = layout}
{
}

std::optional<CMotorData> CMotorReader::ReadForBrowser()
{
    using enum TableId;
    if (m_data.m_generation == Generation::Third)
        return ResultIf(ReadTables({K}) && ReadAllMotionTables() && ReadTables({Singles, H}) &&
                        ReadAllPrograms());
    return ResultIf(ReadTables({K, P, S, A, T, Singles, H}) &&
                    ReadPrograms(ProgramKind::Bank, m_data.m_layout.m_sizeB));
}

std::optional<CMotorData> CMotorReader::ReadForCopy(bool vendorMotor)
{
    using enum TableId;
    m_bForCopy = true;
    m_bVendorMotor = vendorMotor;
    const bool third = m_data.m_generation == Generation::Third;
    return ResultIf(ReadTables({K, P, S, A, T, Singles, H}) && (!third || ReadTables({R, V, M, N})) &&
                    ReadPrograms(ProgramKind::Bank, m_data.m_layout.m_sizeB) &&
                    (!third || ReadPrograms(ProgramKind::Ladder, m_data.m_layout.m_sizeL)));
}

CText CMotorReader::Complaint() const
{
    return FormatString(IDS_MOTOR_NOT_READ, m_data.m_nMotor, m_strLastCommand);
}

CText CMotorReader::Addressed(const CText& command)
{
    m_strLastCommand = FormatText("%s.%d", command, m_data.m_nMotor);
    return m_strLastCommand;
}

std::optional<CMotorData> CMotorReader::ResultIf(bool complete)
{
    return complete ? std::optional(m_data) : std::nullopt;
}

bool CMotorReader::ReadTables(std::initializer_list<TableId> tables)
{
    return std::ranges::all_of(tables, [this](TableId table) { return ReadTable(table); });
}

bool CMotorReader::ReadTable(TableId table)
{
    const CText command = Addressed(DumpCommand(table));
    const auto isWhole = [&](const CText& dump) {
        return !TakesAllThatComes() && HasNoOpenLine(dump) &&
               std::ssize(DumpedValues(AfterEcho(dump, command), table)) >= ValuesNeeded(table);
    };
    const CText dump = ExchangeListing(m_link, command, DumpWait(table, m_data), isWhole);
    // Where the length is unknown, nothing else shows that a dump broke off.
    if (TakesAllThatComes() && !HasNoOpenLine(dump))
        return false;
    return TakeValues(table, AfterEcho(dump, command));
}

bool CMotorReader::ReadAllMotionTables()
{
    using enum TableId;
    const auto isWhole = [](const CText& text) { return text.Contains("END"); };
    const CText dump = ExchangeListing(m_link, Addressed("?999"), "P*", isWhole);
    return isWhole(dump) && std::ranges::all_of(std::array{P, S, A, T, R, V, M, N},
                                                [&](TableId table) { return TakeValues(table, dump); });
}

bool CMotorReader::TakeValues(TableId table, const CText& dump)
{
    std::vector<CText> values = DumpedValues(dump, table);
    if (table == TableId::K && !m_data.m_layout.m_bReported && std::ssize(values) > CTableLayout::kFewestK) {
        // Only the earliest firmware says nothing of its sizes, and it has no more K parameters than these.
        // Any later one has lost its answer, and with it the sizes of all its tables.
        m_strLastCommand = FormatText("%%100.%d", m_data.m_nMotor);
        return false;
    }
    const bool sized = !TakesAllThatComes() || table == TableId::Singles;
    if (sized)
        values.resize(std::min<std::size_t>(values.size(), m_data.m_layout.Size(table)));
    int entry = 0;
    for (const CText& value : values)
        m_data.m_values[{table, ++entry}] = value.ToLong();
    if (table == TableId::V)
        m_data.m_variables = values;
    return sized ? entry >= ValuesNeeded(table) : IsAllThereIs(table, entry);
}

bool CMotorReader::IsAllThereIs(TableId table, int count)
{
    const int least = ValuesNeeded(table);
    // What came is all there is to compare the copy with.
    m_data.m_layout.Resize(table, count);
    // A dump of gains ends with the last of them, so that one with fewer has lost a line. The maker's motors
    // all have them, and only others can be without.
    if (table == TableId::H)
        return count == kGainsOfEarlierFirmware || (count == 0 && !m_bVendorMotor);
    return count >= least;
}

int CMotorReader::ValuesNeeded(TableId table) const
{
    const CTableLayout& layout = m_data.m_layout;
    if (table == TableId::Singles)
        return static_cast<int>(std::ranges::count_if(
            kSingles, [this](TableId kind) { return HasTable(m_data.m_generation, kind); }));
    // Assumed sizes are those of the earliest firmware, but for the K table, of which it has the fewest.
    return table == TableId::K && !layout.m_bReported ? CTableLayout::kFewestK : layout.Size(table);
}

bool CMotorReader::ReadPrograms(ProgramKind kind, int count)
{
    const CText end = ListingEnd(m_data.m_nMotor);
    const auto isWhole = [&](const CText& listing) { return listing.Contains(end + '\r'); };
    for (int number = 1; number <= count; ++number) {
        const CText command = Addressed(FormatText(kind == ProgramKind::Bank ? "?%d" : "?L%d", number));
        CText listing = AfterEcho(ExchangeListing(m_link, command, end, isWhole), command);
        if (!isWhole(listing))
            return false;
        listing = WithoutStatusReports(listing.SplitAt(end + '\r'));
        // Only some listings bring their header along.
        const CText header = ProgramHeader(kind, number, m_data.m_nMotor, m_data.m_generation) + "\r\n";
        m_data.ProgramsOf(kind).texts.push_back(listing.StartsWith(header) ? listing : header + listing);
    }
    return true;
}

bool CMotorReader::ReadAllPrograms()
{
    // The ladder programs are as many as the banks, so that both totals are always listed.
    const CText listing =
        WithoutStatusReports(ExchangeListing(m_link, Addressed("?1000"), "B*", HasBothTotals));
    if (!HasBothTotals(listing) || !ListsEveryProgram(listing, m_data.m_layout.m_sizeB, m_data.m_nMotor))
        return false;
    for (const ProgramKind kind : {ProgramKind::Bank, ProgramKind::Ladder})
        m_data.ProgramsOf(kind).texts = SplitListing(listing, kind, m_data.m_layout.m_sizeB, m_data.m_nMotor);
    return true;
}

} // namespace zenthra
