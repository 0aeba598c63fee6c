/*
 * Runs what comes over the motor line, from the web database and through the relay into the code
 * that reads it. TrafficReaders ties each sample function to its reader, and the mutated-input
 * test calls them once per round. Some readers also check what later code relies on: word ranges,
 * the number of programs, confined file names, and the status and size of a reply. The relay
 * readers act on the main frame, so their entries ask for a motor.
 */
#include "comm_server/protocol/framing.h"
#include "comm_server/protocol/modbus.h"
#include "comm_server/protocol/motor_event_table.h"
#include "setup_tool/design/model/inertia_sweep.h"
#include "setup_tool/factory/records/k_file.h"
#include "setup_tool/factory/remote/record_player.h"
#include "setup_tool/factory/web/http_message.h"
#include "setup_tool/factory/web/web_replies.h"
#include "setup_tool/parameters/motor/replies.h"
#include "setup_tool/shell/link/motor_identity.h"
#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/suite/readers/readers.h"
#include "tests/suite/support/motor_talk.h"

namespace zenthra {
namespace {

Samples MotorTalk()
{
    return {std::begin(kMotorTalk), std::end(kMotorTalk)};
}

void ReadMotorEvents(const std::string& input)
{
    CMotorEventTable table;
    CInertiaSweep sweep({}, 0.01, 1);
    const std::size_t half = input.size() / 2;
    // Cutting the input in two can split a message; 25 bytes become 12 and 13. The table and the
    // sweep outlive both pieces, so the second half meets the state that the first one left.
    for (const std::string& piece : {input.substr(0, half), input.substr(half)}) {
        for (const CMotorEventMessage& message : table.Process(piece, Clock::now())) {
            EXPECT_LE(message.firstWord + std::ssize(message.words), kStatusWords);
            sweep.Take(message.event, message.value);
        }
    }
}

void ReadAwaitedReplies(const std::string& input)
{
    for (const char* line : {"?96.1", "?70.1", "K37.1", "%100.1"}) {
        CAwaitedReply reply(line, "*", 1, 2);
        reply.FindFirstPart(input);
        reply.FindSecondPart(input);
        reply.Value(input);
    }
    OpenFrame(input);
}

void ReadIdentity(const std::string& input)
{
    // The argument of value_or is evaluated in any case, so both version readers see each input,
    // even when the first finds a version.
    IsOfVendorLine(input, VersionInIdentification(input).value_or(VersionInPowerOnText(input)), "2.08");
    IsEchoOn(input, true);
    IsEchoOn(input, false);
}

void ReadDumpsAndListings(const std::string& input)
{
    for (const TableId table : kTables)
        DumpedValues(input, table);
    HasBothTotals(input);
    for (const ProgramKind kind : {ProgramKind::Bank, ProgramKind::Ladder}) {
        const std::vector<CText> programs = SplitListing(input, kind, 3, 1);
        // The listing must come back with as many programs as were asked for, even when pieces of
        // it are lost or repeated.
        EXPECT_EQ(programs.size(), 3U);
    }
}

Samples WebPages()
{
    return {
        "<P>NextAvailableNo=2101</P>",
        "<P>HardwareType=QAL\nParameterData=K20.1=0\rK21.1=1\r</P><P>HardwareType=QCL\nParameterData=B1</P>",
        "<p>FileName=QAL_a.ZTK\tParameter=%Memo =x\rK20.1=0\r</p><p>FileName=../b\tParameter=K1=2</p>",
        "The highest id is 41",
        "The highest id is 2147483646",
        "Records waiting 2\n17\n<br18\n<br",
        "Records waiting 2<br>17<br>18<br>"};
}

void ReadWebPage(const std::string& input)
{
    ReadNextAvailableNumber(input);
    // Any number that it gives leaves room for the next session.
    if (const std::optional<std::int32_t> highest = ReadHighestSessionId(input)) {
        // The upper bound is strict so that adding one cannot overflow: 2147483646 from the
        // samples may be returned, 2147483647 may not.
        EXPECT_TRUE(*highest >= 0 && *highest < std::numeric_limits<std::int32_t>::max()) << *highest;
    }
    ReadWaitingSentIds(input);
    ReadWaitingReceivedIds(input);
    for (const auto& files : {ReadFilesOfSerial(input), ReadFilesOfAllHardware(input)}) {
        for (const ListedFile& file : files.value_or(std::vector<ListedFile>())) {
            // A label such as "../b" in the samples must lose its path, or a file saved under that
            // name would land outside its folder.
            const CText name = ConfinedFileName(file.label);
            EXPECT_FALSE(name.Contains('/') || name == "..") << name.Str();
            ParseKFile(file.content);
        }
    }
}

Samples HttpReplies()
{
    // The samples end their bodies in different ways: by length, by chunks (5 and 3 bytes make "No
    // error", with an extension and a trailer around them), and by the close of the connection.
    return {"HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\nThe highest id is 41",
            "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
            "5;x=1\r\nNo er\r\n3\r\nror\r\n0\r\nX-Trailer: 1\r\n\r\n",
            "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<p>There is no such page.</p>",
            "HTTP/1.1 302 Found\r\nLocation: /db/maxvalue.lasso?\r\nContent-Length: 0\r\n\r\n"};
}

/// In pieces of every size, as a network delivers them; and then once more with the end of the connection.
void ReadHttpReply(const std::string& input)
{
    CHttpResponseReader reader;
    // The sizes run 1, 4, 13, 6, 2, 7 and so on, stay within 1 to 17, and start again after
    // sixteen pieces. The position moves on by the old size before the next one is worked out; the
    // other order would skip or repeat bytes.
    for (std::size_t at = 0, piece = 1; at < input.size(); at += piece, piece = piece * 3 % 17 + 1)
        reader.Take(std::string_view(input).substr(at, piece));
    reader.TakeEnd();
    if (reader.IsComplete()) {
        // An interim reply such as 100 Continue must not pass for the final one, hence the lower
        // bound of 200. Decoding only takes bytes away, so the body cannot outgrow the input.
        EXPECT_TRUE(reader.Status() >= 200 && reader.Status() <= 999) << reader.Status();
        EXPECT_LE(reader.Body().size(), CHttpResponseReader::kLongestBody);
        EXPECT_LE(reader.Body().size(), input.size());
    }
}

Samples RelayRecords()
{
    return {"0,1,100,/2,101,/1,102,/", "1,?96.1/Px.1=120/", "2,13/13/1/500`13/2/-20`", "2,16/1/12",
            "3,Hello, 山田"};
}

// Reader::read is a plain function pointer that takes the input alone, so the view has to be a
// template argument.
template <ViewKind kView>
void PlayRelayRecord(const std::string& input)
{
    if (TheFrame().m_nViewKind != kView)
        TheFrame().ShowView(kView);
    CRecordPlayer player(TheFrame().m_strRemoteText);
    for (const RecordTable table : {RecordTable::Sent, RecordTable::Received}) {
        const RemoteRecord record = ReadRecord(table, input);
        CutPayload(record, 20);
        player.Play(record, TheFrame().m_hEventTarget);
    }
    // Whatever is waiting in the queue is handled before the round ends, while the player still
    // exists and the epitaph still names this input.
    PumpMessages();
}

} // namespace

std::vector<Reader> TrafficReaders()
{
    constexpr sim::MotorKind kMaker = sim::MotorKind::Maker;
    return {
        {"MotorEvents", MotorTalk, ReadMotorEvents},
        {"AwaitedReplies", MotorTalk, ReadAwaitedReplies},
        {"MotorIdentity", MotorTalk, ReadIdentity},
        {"DumpsAndListings", MotorTalk, ReadDumpsAndListings, Content::Text, 150},
        {"WebReplies", WebPages, ReadWebPage},
        {"HttpReplies", HttpReplies, ReadHttpReply},
        {"RelayRecordsInTheTerminal", RelayRecords, PlayRelayRecord<ViewKind::Terminal>, Content::Text, 300,
         kMaker},
        {"RelayRecordsInTheChart", RelayRecords, PlayRelayRecord<ViewKind::MotionChart>, Content::Text, 300,
         kMaker},
    };
}

} // namespace zenthra
