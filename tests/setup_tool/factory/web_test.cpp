/*
 * Tests the Web side of the factory tool, from database calls down to the single bytes of an HTTP
 * reply. The WebDatabase tests set up tables, a fault or log files, make a call, and compare what
 * the simulated server holds and was asked with what is left on disk. The registration tests share
 * RegisterLog, which carries the reset log from disk through RegisterRecords to the server. The
 * Http tests go below that: they feed CHttpResponseReader directly, or point FetchUrl at small Qt
 * servers that live on the test's own thread and get their turn while FetchUrl waits.
 */
#include "platform/folders.h"
#include "platform/qt/convert.h"
#include "setup_tool/factory/web/http.h"
#include "setup_tool/factory/web/http_message.h"
#include "setup_tool/factory/web/registration.h"
#include "setup_tool/factory/web/web_client.h"
#include "setup_tool/factory/web/web_query.h"
#include "simulator/web/web_database.h"
#include "tests/setup_tool/factory/data_files.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <future>

namespace zenthra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;
using Kind = sim::WebFault::Kind;

class WebDatabase : public testing::Test {
protected:
    // Sets the number that the server gives out next for QAL, the hardware type that the range
    // tests ask for.
    void SetNextSerial(int next)
    {
        m_server.ChangeTables([&](sim::WebTables& tables) { tables.nextSerial["QAL"] = next; });
    }

    /// Three resets, of which the second used a file without version lines.
    static void LogThreeResets()
    {
        // The lines end in LF here, while the registrations are expected with CRLF, so the text is
        // converted on its way to the server.
        Put("KFile/QAL.ZTK", "%Hardware Version = QAL-2\n%Software Version = 2.08\nK20=1\n");
        Put("KFile/QBS.ZTK", "K20=2");
        // The second column tells the records apart later: 0, 1 and 2 come back as the last field
        // of the registrations of A, B and C. The blanks before the file name and before 4711
        // matter, because records that stay in the log must keep them.
        Put(kResetLogName, "1,0,A,d, QAL.ZTK, 4711,2,u,NotSent\r\n2,1,B,d, QBS.ZTK, 4711,2,u,NotSent\r\n"
                           "1,2,C,d, QAL.ZTK, 4711,2,u,NotSent\r\n");
    }

    // Reads the log from disk at each call, so a second call picks up just what the first one
    // left. The callback compares the log on disk with the vector whenever RegisterRecords calls
    // it, which would show a record that is gone from one but not from the other.
    bool RegisterLog()
    {
        std::vector<CResetLogRecord> records = ReadResetLog().value();
        return RegisterRecords(m_database, records,
                               [&] { EXPECT_EQ(ReadResetLog()->size(), records.size()); });
    }

    CScriptedPrompter m_user;
    sim::CWebDatabase m_server;
    // Has to stay below m_server: members are initialised in the order of their declaration, and
    // this one needs the server's address.
    CFactoryDatabase m_database{m_server.Url()};
};

TEST_F(WebDatabase, ReservesRangesAndStartsOverWhereK19WouldNotHoldThem)
{
    // The pair is the first number and the count. Numbers 1 to 20 are taken, so the request that
    // follows must move the server on to 21.
    EXPECT_THAT(m_database.ReserveRange("QAL", 20, "03/15/25"), Optional(FieldsAre(1, 20)));
    EXPECT_EQ(m_server.Requests().back().target, "/db/UpdateMaxserialNo.lasso?next=21&h=QAL");

    // A range ends at 9999 at the latest: from 9990 ten numbers just fit, from 9999 only one is
    // left, and 10000 starts over at 1. The date can lower that limit. On 03/29/25 the numbers
    // near 9999 are still good, while on 03/31/25 even 2767 starts over.
    const struct {
        int available;
        const char* today;
        int start;
        int count;
        int next;
    } cases[] = {{9990, "03/29/25", 9990, 10, 10000},
                 {9999, "03/29/25", 9999, 1, 10000},
                 {10000, "03/29/25", 1, 10, 11},
                 {2766, "03/30/25", 2766, 10, 2776},
                 {2767, "03/31/25", 1, 10, 11}};
    for (const auto& test : cases) {
        SetNextSerial(test.available);
        EXPECT_THAT(m_database.ReserveRange("QAL", 10, test.today),
                    Optional(FieldsAre(test.start, test.count)));
        // After a shortened range the next number is start plus count, as in 9999 + 1 = 10000,
        // which the following reservation then turns into a new start at 1.
        EXPECT_EQ(m_server.Tables().nextSerial["QAL"], test.next);
    }
}

// A reservation takes two requests, one that reads the next number and one that moves it on. The
// faults strike either of them, and none is marked as carried out, so the server's number has to
// stay at 501.
TEST_F(WebDatabase, AFailedRequestReservesNothing)
{
    SetNextSerial(501);
    for (const sim::WebFault& fault :
         std::vector<sim::WebFault>{{Kind::ErrorStatus, "maxserialNo1.lasso"},
                                    {Kind::GarbagePage, "maxserialNo1.lasso"},
                                    {Kind::ErrorStatus, "UpdateMaxserialNo.lasso"},
                                    {Kind::GarbagePage, "UpdateMaxserialNo.lasso"},
                                    {Kind::HangUp, "UpdateMaxserialNo.lasso"}}) {
        m_server.SetFault(fault);
        // Garbage in answer to the update counts as a failure here, yet as a success in
        // AServerNeedNotSayThatItHasTakenARequest, where the server did carry it out. The page
        // itself therefore cannot be what decides.
        EXPECT_FALSE(m_database.ReserveRange("QAL", 10, "03/15/25"));
        EXPECT_EQ(m_server.Tables().nextSerial["QAL"], 501);
    }
}

TEST_F(WebDatabase, AwkwardValuesArriveIntactAndComeBack)
{
    // The memo holds the characters that have a meaning of their own in a query, and some that are
    // not ASCII. The content ends in a literal %41, which would turn into the letter A if the text
    // were decoded once too often or sent without encoding its percent sign.
    const KFile file{"QAL", "2.08", "R&D 100% a+b=c #1 標準", "K20=1\r\nK21=%41"};
    // What is stored is one text: both versions and the memo as lines in front, then the content.
    // The memo has to survive inside it as well as in its own field.
    const std::string text =
        "%Hardware Version = QAL\r\n%Software Version = 2.08\r\n%Memo = " + file.memo.Str() +
        "\r\nK20=1\r\nK21=%41";
    ASSERT_EQ(m_database.Upload("QAL 高速&", file), UploadOutcome::Stored);
    EXPECT_THAT(m_server.Tables().files,
                ElementsAre(FieldsAre("QAL 高速&.ZTK", "QAL", "2.08", file.memo.Str(), text)));
    // A blank goes out as %20 and not as a plus sign, and a line end as %0D%0A. K begins with the
    // version line, so the server gets the composed text and not the bare content.
    EXPECT_THAT(m_server.Requests().back().target,
                testing::StartsWith(
                    "/db/UploadKParameters.lasso?H=QAL&S=2.08&K=%25Hardware%20Version%20%3D%20QAL%0D%0A"));
    EXPECT_THAT(m_database.FilesOfAllHardware(), Optional(ElementsAre(FieldsAre("QAL 高速&.ZTK", text))));
    // Letters, digits and the four marks - . _ ~ pass unchanged. A slash is encoded too, and é
    // becomes the two bytes of its UTF-8 form.
    EXPECT_EQ(PercentEncode("aZ9-._~/é"), "aZ9-._~%2F%C3%A9");
}

TEST_F(WebDatabase, ASitesFilesKeepTheirLinesWhateverEndsThem)
{
    // One line ends in LF, one in CRLF and the last in nothing. The first two come back with CRLF,
    // and the last gains no line end.
    Put("site/QAL.ZTK", "K20=1\nK21=2\r\nK22=3");
    m_server.LoadFiles(DataPath("site"));
    EXPECT_THAT(m_database.FilesOfAllHardware(),
                Optional(ElementsAre(FieldsAre("QAL.ZTK", "K20=1\r\nK21=2\r\nK22=3"))));
}

TEST_F(WebDatabase, UploadsOnlyUnderANameThatIsKnownToBeFree)
{
    // QAL counts as taken although the stored name is QAL_long, so the check is wider than a
    // comparison of whole names.
    ASSERT_EQ(m_database.Upload("QAL_long", {}), UploadOutcome::Stored);
    EXPECT_EQ(m_database.Upload("QAL", {}), UploadOutcome::NameTaken);
    // Without the list of names nobody can tell whether QBS is free, so the upload is given up as
    // Failed.
    m_server.SetFault({Kind::ErrorStatus, "allfilename.lasso"});
    EXPECT_EQ(m_database.Upload("QBS", {}), UploadOutcome::Failed);
    m_server.SetFault({Kind::GarbagePage, "UploadKParameters.lasso"});
    // Unconfirmed differs from Failed in that the upload request did go out: its answer says
    // nothing about whether the file was stored.
    EXPECT_EQ(m_database.Upload("QBS", {}), UploadOutcome::Unconfirmed);
    // The one file is QAL_long. Neither the refused name nor the two faulty attempts added
    // another.
    EXPECT_THAT(m_server.Tables().files, SizeIs(1));
}

// Runs the same two passes over the log once for each fault of kWebFaults, which GetParam() hands
// to the test.
class FailingWebDatabase : public WebDatabase, public testing::WithParamInterface<sim::WebFault> {};

// Records go out from the end of the log, C first. The fault lets that one through and strikes B,
// so the first pass must leave A and B in the log, and the second must send just these two.
TEST_P(FailingWebDatabase, LosesNoRecordAndSendsAgainOnlyOneWhoseAnswerWasLost)
{
    LogThreeResets();
    m_server.SetFault(GetParam());
    EXPECT_FALSE(RegisterLog());
    // One message for the whole pass, although two records are left over. It must not repeat 4711,
    // a value taken from the records.
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre(AllOf(HasSubstr("Web database"), Not(HasSubstr("4711")))));
    // The records that are left stay as they were.
    EXPECT_EQ(Contents(kResetLogName),
              "1,0,A,d, QAL.ZTK, 4711,2,u,NotSent\r\n2,1,B,d, QBS.ZTK, 4711,2,u,NotSent\r\n");
    // C has moved to the other log, marked Sent and written without the blanks that its old line
    // had.
    EXPECT_EQ(Contents(kRegisteredLogName), "1,2,C,d,QAL.ZTK,4711,2,u,Sent\r\n");

    m_server.ClearFault();
    EXPECT_TRUE(RegisterLog());
    const std::string text = "%Hardware Version = QAL-2\r\n%Software Version = 2.08\r\nK20=1\r\n";
    const auto c = FieldsAre("C", "QAL-2", "2.08", "u", text, "4711", "2", "2");
    const auto b = FieldsAre("B", "", "", "u", "K20=2", "4711", "2", "1");
    const auto a = FieldsAre("A", "QAL-2", "2.08", "u", text, "4711", "2", "0");
    // Where the server had carried out the request before its answer was lost, B is registered a
    // second time by the second pass. A double entry is accepted there, since the client cannot
    // tell this from a request that never took effect; a lost record is not.
    if (GetParam().carriedOut)
        EXPECT_THAT(m_server.Tables().registrations, testing::UnorderedElementsAre(c, b, b, a));
    else
        EXPECT_THAT(m_server.Tables().registrations, testing::UnorderedElementsAre(c, b, a));
    // The file of B has no version lines, so H and S are sent empty instead of being left out.
    EXPECT_THAT(m_server.Requests(),
                testing::Contains(testing::Field(
                    &sim::WebRequest::target,
                    "/db/serials.lasso?Serial=B&H=&S=&UserID=u&K=K20%3D2&MP=4711&AP=2&IT=1&TT=1")));
    // The log is emptied once its last record is sent, and both logs must be readable by their
    // owner alone.
    EXPECT_EQ(Contents(kResetLogName), "");
    EXPECT_TRUE(IsOwnerOnly(kResetLogName) && IsOwnerOnly(kRegisteredLogName));
}

/// Each strikes the second record, which takes the second request.
const sim::WebFault kWebFaults[] = {
    {.kind = Kind::HangUp, .after = 1},
    {.kind = Kind::ErrorStatus, .after = 1},
    {.kind = Kind::NotHttp, .after = 1},
    {.kind = Kind::HangUp, .after = 1, .carriedOut = true},
    {.kind = Kind::Hang, .after = 1, .carriedOut = true},
    {.kind = Kind::ErrorStatus, .after = 1, .carriedOut = true},
    {.kind = Kind::CutShort, .after = 1, .carriedOut = true},
};

// The first three faults leave the server's tables untouched. The last four strike after the
// registration was stored, which is what makes B appear twice.
INSTANTIATE_TEST_SUITE_P(Faults, FailingWebDatabase, testing::ValuesIn(kWebFaults));

TEST_F(WebDatabase, AServerNeedNotSayThatItHasTakenARequest)
{
    LogThreeResets();
    // The reply is complete but unreadable, and that is enough for a registration: all three
    // records count as sent after one pass.
    m_server.SetFault({.kind = Kind::GarbagePage, .page = "serials.lasso", .carriedOut = true});
    EXPECT_TRUE(RegisterLog());
    EXPECT_THAT(m_server.Tables().registrations, SizeIs(3));
    // The update does take effect here although its page is garbage, and the range is granted.
    m_server.SetFault({.kind = Kind::GarbagePage, .page = "UpdateMaxserialNo.lasso", .carriedOut = true});
    EXPECT_THAT(m_database.ReserveRange("QAL", 20, "03/15/25"), Optional(FieldsAre(1, 20)));
}

// Unlike in the test before, the server carries nothing out. The records still leave the log,
// because what counts is that a reply arrived whole, not what its page says.
TEST_F(WebDatabase, EachRecordIsOneRequestThatCountsWhenItCompletes)
{
    LogThreeResets();
    // A server of its own kind, whose page says nothing that we could read.
    m_server.SetFault({.kind = Kind::GarbagePage, .page = "serials.lasso"});
    EXPECT_TRUE(RegisterLog());
    EXPECT_EQ(Contents(kResetLogName), "");
    // The registered log grows in the order of sending, so it lists the records in reverse: C, B,
    // A.
    EXPECT_EQ(
        Contents(kRegisteredLogName),
        "1,2,C,d,QAL.ZTK,4711,2,u,Sent\r\n2,1,B,d,QBS.ZTK,4711,2,u,Sent\r\n1,0,A,d,QAL.ZTK,4711,2,u,Sent\r\n");
    std::vector<std::string> asked;
    for (const sim::WebRequest& request : m_server.Requests())
        asked.push_back(request.page + ' ' + request.Value("Serial"));
    // Three requests for three records: an unreadable page must not lead to a repeat or to a
    // question in between.
    EXPECT_THAT(asked, ElementsAre("serials.lasso C", "serials.lasso B", "serials.lasso A"));
}

// Gathers requests from registration, reservation, upload and the relay client first, so that the
// loop at the end holds them all to the same rules.
TEST_F(WebDatabase, EveryRequestIsAPlainGetThatNoCacheMayAnswer)
{
    LogThreeResets();
    ASSERT_TRUE(RegisterLog());
    ASSERT_TRUE(m_database.ReserveRange("QAL", 10, "03/15/25"));
    ASSERT_EQ(m_database.Upload("QAL", {}), UploadOutcome::Stored);
    CWebClient relay;
    // The blank behind the first equals sign is left as it is, to see that the address still makes
    // a well-formed request line. The stored data is read back through the proxy below.
    relay.HttpGet(m_server.Url() + "Add_sent.lasso?sessionID= 7&username=ann&data=1,%3F96.1%0D%0A");
    relay.HttpGet(m_server.Url() + "sent_zero.lasso?sessionID=7&username=ann");

    // A proxy that passes requests on is given the whole address.
    const QNetworkProxy usual = QNetworkProxy::applicationProxy();
    // The simulated server plays the proxy itself. The host name in the address is therefore not
    // contacted, and the recorded request line shows what a proxy gets to see.
    QNetworkProxy::setApplicationProxy(
        {QNetworkProxy::HttpProxy, "127.0.0.1", static_cast<quint16>(QUrl(m_server.Url().c_str()).port())});
    EXPECT_EQ(relay.HttpGet("http://db.zenthra.example/db/search_sent.lasso?recordID=1"), "1,?96.1\r\n");
    // The proxy setting belongs to the whole application, so it is put back before anything else
    // runs. The check above is an EXPECT, which lets this line run even when it fails.
    QNetworkProxy::setApplicationProxy(usual);
    EXPECT_EQ(m_server.Requests().back().line,
              "GET http://db.zenthra.example/db/search_sent.lasso?recordID=1 HTTP/1.1");

    for (const sim::WebRequest& request : m_server.Requests()) {
        SCOPED_TRACE(request.line);
        EXPECT_THAT(request.line, AllOf(testing::StartsWith("GET "), EndsWith(" HTTP/1.1")));
        EXPECT_EQ(request.Header("cache-control"), "no-cache");
        EXPECT_EQ(request.Header("pragma"), "no-cache");
        // Neither header may be there, as each would announce a body, which a plain GET does not
        // have.
        EXPECT_FALSE(request.Header("content-length") || request.Header("transfer-encoding"));
    }
}

TEST_F(WebDatabase, GarbageIsNoEmptyList)
{
    // An empty database gives a list with nothing in it, garbage gives no list at all. A caller
    // that mixed them up would take every name for free.
    EXPECT_THAT(m_database.FilesOfAllHardware(), Optional(IsEmpty()));
    m_server.SetFault({Kind::GarbagePage});
    EXPECT_FALSE(m_database.FilesOfAllHardware());
}

TEST(WebReplies, AFileListThatIsCutIsNoList)
{
    // A server that ends its page with the connection gives no other sign of a cut.
    EXPECT_FALSE(ReadFilesOfAllHardware(
        "<p>FileName=QAL.ZTK\tParameter=K20=1\r</p>\n<p>FileName=QBS.ZTK\tParameter=K2"));
    EXPECT_FALSE(ReadFilesOfSerial("<P>HardwareType=QAL\nParameterData=K20.1=0\rK21.1="));
    // The same entry as above with its closing tag is accepted, and the carriage return at its end
    // is not part of the value.
    EXPECT_THAT(ReadFilesOfSerial("<P>HardwareType=QAL\nParameterData=K20.1=0\r</P>\n"),
                Optional(ElementsAre(FieldsAre("QAL", "K20.1=0"))));
}

TEST_F(WebDatabase, NothingIsRegisteredWithoutItsFileOrWithoutALogToNoteIt)
{
    LogThreeResets();
    // A directory in the place of the log makes writing it impossible, whatever rights the test
    // runs with.
    std::filesystem::create_directory(DataPath(kRegisteredLogName));
    EXPECT_FALSE(RegisterLog());
    std::filesystem::remove(DataPath(kRegisteredLogName));
    // C goes first and needs this file, so the pass stops before its first request.
    std::filesystem::remove(DataPath("KFile/QAL.ZTK"));
    EXPECT_FALSE(RegisterLog());
    EXPECT_THAT(m_user.TakeTexts(),
                ElementsAre("Log/ZTLLog.bak could not be saved.", "QAL.ZTK does_not_exist!"));
    // No request went out in either pass. A log that cannot be written has to be noticed before
    // the sending, or a record would be registered without a note of it.
    EXPECT_THAT(m_server.Requests(), IsEmpty());
    EXPECT_THAT(ReadResetLog(), Optional(SizeIs(3)));
}

TEST_F(WebDatabase, RelayListsWhatTheOtherPartyPosted)
{
    const auto get = [this](const std::string& page) { return FetchUrl(m_server.Url() + page).text; };
    // Fills both tables alike. The records get the numbers 1 to 4: session 41 by a, 41 by b, 7 by
    // a, and 41 by a again.
    for (const std::string table : {"sent", "received"}) {
        for (const char* party : {"41&username=a", "41&username=b", "7&username=a", "41&username=a"})
            get("Add_" + table + ".lasso?sessionID= " + party + "&data=1,x");
    }
    EXPECT_EQ(ReadHighestSessionId(get("maxvalue.lasso?")), 41);
    // Asked as b in session 41, the server lists what the other party posted: 1 and 4. Record 2 is
    // b's own and record 3 belongs to session 7.
    EXPECT_THAT(ReadWaitingSentIds(get("sent_zero.lasso?sessionID=41&username=b")), ElementsAre("1", "4"));
    EXPECT_EQ(get("search_received.lasso?recordID=1"), "1,x");
    get("edit_received.lasso?recordID=1");
    // The edit request before this marked record 1 as fetched, so 4 is the only one still waiting.
    EXPECT_THAT(ReadWaitingReceivedIds(get("received_zero.lasso?sessionID=41&username=b")), ElementsAre("4"));
    EXPECT_THAT(ReadWaitingSentIds("a b 2000000000\n17"), ElementsAre("17"));
    EXPECT_THAT(ReadWaitingReceivedIds(""), IsEmpty());
}

TEST(WebReplies, AHighestSessionIdIsAPlainNumberAfterWhichAnotherFits)
{
    // The next session takes the highest number plus one, which must still fit in 32 bits:
    // 2147483646 leaves room for 2147483647, while 2147483647 itself leaves none. Signs, a missing
    // number and text behind the number give nothing, but a line end behind it is allowed.
    const struct {
        const char* page;
        std::optional<std::int32_t> highest;
    } cases[] = {{"The highest id is 41\n", 41},
                 {"The highest id is 0", 0},
                 {"The highest id is 2147483646", 2147483646},
                 {"The highest id is 2147483647", std::nullopt},
                 {"The highest id is 99999999999", std::nullopt},
                 {"The highest id is -3", std::nullopt},
                 {"The highest id is +3", std::nullopt},
                 {"The highest id is 41 of 50", std::nullopt},
                 {"The highest id is 4x", std::nullopt},
                 {"The highest id is", std::nullopt},
                 {"<html>\x01\xFE Lorem = ipsum, dolor</html>", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& test : cases)
        EXPECT_EQ(ReadHighestSessionId(test.page), test.highest) << test.page;
}

TEST_F(WebDatabase, AWorkersClientTakesErrorPagesAndCanBeStopped)
{
    CWebClient client;
    std::stop_source stop;
    // Runs the request on a thread of its own. The page is captured by value because the request
    // may outlive this call, while client, stop and the server are declared earlier and outlast
    // the future.
    const auto get = [&](const char* page) {
        return std::async(std::launch::async,
                          [&, page] { return client.HttpGet(m_server.Url() + page, stop.get_token()); });
    };
    // An error page is a reply like another: its text is handed on and m_bFailed stays false.
    EXPECT_EQ(get("missing").get(), "There is no such page.");
    EXPECT_FALSE(client.m_bFailed);

    m_server.SetFault({Kind::Hang});
    std::future<CText> hanging = get("maxvalue.lasso");
    // The first request was the one for the page that does not exist. Waiting for the second makes
    // sure that the stop meets a request under way and not one that has yet to start.
    EXPECT_TRUE(Eventually([&] { return m_server.Requests().size() == 2; }));
    stop.request_stop();
    // Well before the request would time out by itself.
    EXPECT_EQ(hanging.wait_for(std::chrono::seconds(8)), std::future_status::ready);
    // Waits without limit even if the check above failed, so that m_bFailed is read after the
    // worker has finished with it.
    hanging.wait();
    EXPECT_TRUE(client.m_bFailed);
}

TEST_F(WebDatabase, ANetworkLibraryThatCannotBeLoadedFailsTheRequestWithTheLoadersReason)
{
    const std::string url = m_server.Url() + "missing";
    // Shows that the address works through the usual library, so the failures below come from
    // loading and not from the server.
    EXPECT_TRUE(FetchUrl(url).Arrived());
    // The first file does not exist. The second is a library that can be loaded but lacks the
    // function looked up in it.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {"libno_such_network_part.so", "libno_such_network_part.so: cannot open shared object file"},
        {LibraryFolder() / "libzenthra_platform.so.4", "undefined symbol: ZenthraWebGet"}};
    for (const auto& [library, reason] : cases) {
        SCOPED_TRACE(library);
        const HttpReply reply = FetchUrlThrough(library, url);
        EXPECT_FALSE(reply.Arrived());
        EXPECT_THAT(reply.text.Str(), AllOf(testing::StartsWith("The request to the Web database failed: "),
                                            HasSubstr(reason)));
    }
    // This is the request made at the start. Neither of the two failed attempts reached the
    // server.
    EXPECT_THAT(m_server.Requests(), SizeIs(1));
}

TEST(Http, ANetworkLibraryOfAnotherReleaseIsNotCalled)
{
    // A program that runs on while its package is upgraded finds the new library at its first request.
    const HttpReply reply = FetchUrlThrough(OLDER_WEB_LIBRARY, "http://db.zenthra.example/");
    EXPECT_FALSE(reply.Arrived());
    EXPECT_THAT(reply.text.Str(), HasSubstr("undefined symbol: ZenthraWebGet_"));
}

TEST(Http, AReplyIsWholeOnlyWhenItsBodyHasEnded)
{
    // A status of 0 stands for a reply that is not complete. Without a length the body ends with
    // the connection, so the same 404 page counts only once closed is set. A stated length of 5
    // with two bytes is a cut reply even then, and bytes beyond the length are dropped.
    const struct {
        std::string bytes;
        bool closed;
        int status;
        std::string body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab", true, 0, ""},
        {"HTTP/1.1 200 OK\r\ncontent-length:  5\r\n\r\nabcdeIGNORED", false, 200, "abcde"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", false,
         200, "abcde"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", true, 0, ""},
        {"HTTP/1.0 404 Not Found\r\n\r\nno page", false, 0, ""},
        {"HTTP/1.0 404 Not Found\r\n\r\nno page", true, 404, "no page"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n", false, 204, ""},
        {"HTTP/1.1 200\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nab", false, 200, "ab"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n1\r\na\r\n0\r\nX: 1\r\n\r\n", false, 200, "a"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1A ; name=\"x;y\"\r\n" + std::string(26, 'k') +
             "\r\n0\r\n\r\n",
         false, 200, std::string(26, 'k')},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, 200, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.bytes);
        CHttpResponseReader reader;
        // A byte at a time, as a slow line may deliver it.
        for (const char byte : test.bytes)
            ASSERT_TRUE(reader.Take(std::string_view(&byte, 1)));
        // Tells the reader that the connection has ended, which completes a body without a length
        // and leaves a cut one incomplete.
        if (test.closed)
            reader.TakeEnd();
        EXPECT_EQ(reader.IsComplete() ? reader.Status() : 0, test.status);
        EXPECT_EQ(reader.IsComplete() ? reader.Body() : "", test.body);
    }
}

TEST(Http, WhatCannotBeAReplyIsGarbage)
{
    // No line end ever comes, so a reader that waited for one would collect for as long as bytes
    // arrive.
    const std::string endlessHead = "HTTP/1.1 200 OK\r\n" + std::string(100'000, 'X');
    // Zeros keep the value of the chunk size at 0, so no overflow check catches it. The length of
    // the line itself has to be limited.
    const std::string endlessChunkSize =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(100'000, '0');
    // These two consist of short and valid lines: 10,000 interim replies of 25 bytes and 10,000
    // trailer lines of 11 bytes. A limit on one line or on one head does not stop them, so the sum
    // has to count.
    std::string endlessInterim;
    std::string endlessTrailer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n";
    for (int count = 0; count < 10'000; ++count) {
        endlessInterim += "HTTP/1.1 100 Continue\r\n\r\n";
        endlessTrailer += "X-More: 1\r\n";
    }
    // 5 << 20 is 5,242,880 bytes. The second reply states exactly that length and delivers it, and
    // is still refused for its size.
    const std::string hugeBody = "HTTP/1.1 200 OK\r\n\r\n" + std::string(5 << 20, 'x');
    const std::string hugeStatedBody =
        "HTTP/1.1 200 OK\r\nContent-Length: 5242880\r\n\r\n" + std::string(5 << 20, 'x');
    for (const std::string& bytes :
         {std::string("\x7F\x03 gibberish\r\n\r\n"),
          std::string("HTTP/1.1 200 OK\r\nContent-Length: five\r\n\r\nab"),
          std::string("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nab"),
          std::string("HTTP/1.1 200 OK\r\nContent-Length: 2x\r\n\r\nab"), endlessHead, endlessChunkSize,
          // Either length may be the one of a cut reply.
          std::string("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 2\r\n\r\nab"),
          std::string("HTTP/1.1 2000 OK\r\nContent-Length: 2\r\n\r\nab"),
          std::string("HTTP/1.1 20 OK\r\nContent-Length: 2\r\n\r\nab"),
          std::string("HTTP/1.1\r\nServer: a b\r\n\r\nab"),
          // Coded bytes are no page.
          std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, gzip\r\n\r\n2\r\nab\r\n0\r\n\r\n"),
          std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nab"),
          std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n"),
          endlessInterim, endlessTrailer, hugeBody, hugeStatedBody}) {
        SCOPED_TRACE(bytes.substr(0, 60));
        CHttpResponseReader reader;
        reader.Take(bytes);
        // The end of the connection must not turn a refused reply into a complete one.
        reader.TakeEnd();
        EXPECT_TRUE(reader.IsGarbage());
    }
}

/// A server on loopback that answers every request with `start` and then with `more` for as long as it is
/// read, `pace` apart.
class CEndlessServer {
public:
    // Starts to listen at once on a free port that the system picks. The handlers run in the event
    // loop of the thread that built the object, so that thread has to process events while a
    // client waits.
    CEndlessServer(std::string start, std::string more, std::chrono::milliseconds pace)
        : m_start(std::move(start)), m_more(std::move(more))
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // With a pace of 0 the timer fires on each round of the event loop, which sends as fast as
        // the client reads.
        m_timer.setInterval(pace);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] {
            m_socket = m_server.nextPendingConnection();
            m_socket->write(m_start.c_str());
            m_timer.start();
        });
        // Adds nothing while a mebibyte or more is still unsent. A client that stops reading would
        // otherwise make this server's own memory grow.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_socket && m_socket->bytesToWrite() < 1 << 20)
                m_socket->write(m_more.data(), std::ssize(m_more));
        });
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/"; }

private:
    std::string m_start;
    std::string m_more;
    QTcpServer m_server;
    // Becomes null when the socket is deleted, which the timer's handler checks before writing.
    QPointer<QTcpSocket> m_socket;
    // Declared last and so destroyed first: no tick can come while the socket and the server go
    // away.
    QTimer m_timer;
};

TEST(Http, AServerThatSendsForEverGivesGarbageAndTakesNoMoreMemory)
{
    // The reply states no length, so it would end with the connection, which this server does not
    // close. The limit on size has to end the request.
    const CEndlessServer server("HTTP/1.1 200 OK\r\n\r\n", std::string(64 * 1024, 'x'),
                                std::chrono::milliseconds(0));
    const HttpReply reply = FetchUrl(server.Url());
    EXPECT_FALSE(reply.Arrived());
    EXPECT_THAT(reply.text.Str(), HasSubstr("could not be understood"));
}

TEST(Http, ARequestEndsInTimeHoweverSlowlyTheBytesCome)
{
    // A byte comes well within each wait for the next one.
    const CEndlessServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", "x",
                                std::chrono::seconds(2));
    const auto start = std::chrono::steady_clock::now();
    const HttpReply reply = FetchUrl(server.Url());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    EXPECT_FALSE(reply.Arrived());
    EXPECT_THAT(reply.text.Str(), HasSubstr("did not answer in time"));
}

TEST(Http, NothingInTheAddressReachesTheHeaders)
{
    // A raw line end in the address would close the request line and let the rest pass for a
    // header of its own.
    const QUrl url(ToQString("http://db.zenthra.example/db/serials.lasso?Serial=1\r\nX-Evil: 1\r\n&H=\n2"));
    const std::string head = GetRequestHead(url, "Ombrix", false);
    // Carriage return, line feed and blank are each encoded, so the injected header stays inside
    // the first line as X-Evil:%201.
    EXPECT_EQ(head.substr(0, head.find("\r\n")),
              "GET /db/serials.lasso?Serial=1%0D%0AX-Evil:%201%0D%0A&H=%0A2 HTTP/1.1");
    EXPECT_THAT(head, Not(HasSubstr("X-Evil: 1")));
    // In the host name a line end cannot be carried along in encoded form, so this request has to
    // fail.
    EXPECT_FALSE(FetchUrl("http://db.zenthra.example\r\nX-Evil: 1/").Arrived());
}

TEST(Http, RedirectionsAreFollowedAFewTimesAndNeverFromHttpsToHttp)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    std::vector<std::string> asked;
    // Answers by the path of the request line: /loop points to itself, /moved to a relative
    // address, and anything else arrives.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The socket is captured by value, since the local pointer is gone by the time the request
        // comes in.
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            const std::string line = socket->readLine().trimmed().toStdString();
            asked.push_back(line);
            const std::string reply =
                line.starts_with("GET /loop")
                    ? "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n"
                : line.starts_with("GET /moved") ? "HTTP/1.1 301 Moved\r\nLocation: there?x=1\r\n\r\n"
                                                 : sim::HttpResponse(200, "arrived");
            socket->write(reply.c_str());
            // Closing ends the 301 reply, which states no length of its own.
            socket->disconnectFromHost();
        });
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
    // The relative address there?x=1 is resolved against /moved and keeps its query.
    EXPECT_THAT(FetchUrl(base + "moved"), FieldsAre("arrived", 200));
    EXPECT_THAT(asked, ElementsAre("GET /moved HTTP/1.1", "GET /there?x=1 HTTP/1.1"));
    asked.clear();
    EXPECT_FALSE(FetchUrl(base + "loop").IsSuccess());
    // Six requests are the first one and five redirections; after these the loop is given up
    // without success.
    EXPECT_THAT(asked, SizeIs(6));
}

TEST(Http, OnlyHttpAddressesAreOpened)
{
    // The file does exist, so the refusal below is due to the kind of address and not to a file
    // that is not there. The second address has no scheme at all.
    Put("file", "text");
    for (const std::string& url : {"file://" + DataPath("file").string(), std::string("serials.lasso")})
        EXPECT_THAT(FetchUrl(url), FieldsAre(testing::Property(&CText::Str, HasSubstr("not a valid")), 0));
}

TEST(Http, ACertificateMustBeTrusted)
{
    const std::filesystem::path key = ScratchFolder() / "key.pem";
    const std::filesystem::path certificate = ScratchFolder() / "certificate.pem";
    ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-nodes", "-newkey", "ec", "-pkeyopt",
                                            "ec_paramgen_curve:prime256v1", "-subj", "/CN=127.0.0.1",
                                            "-keyout", key.c_str(), "-out", certificate.c_str()}),
              0);
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration identity = usual;
    identity.setLocalCertificate(QSslCertificate(ReadFile(certificate)->c_str()));
    identity.setPrivateKey(QSslKey(ReadFile(key)->c_str(), QSsl::Ec));
    // The server asks its clients for no certificate; what is tested is the client's check of the
    // server.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);

    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [socket] { socket->write(sim::HttpResponse(200, "secure").c_str()); });
    });
    const std::string url = "https://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
    // The same server and certificate as below, but not yet trusted, so no reply may be handed on.
    EXPECT_FALSE(FetchUrl(url).Arrived());

    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(identity.localCertificate());
    // Entering the certificate among the authorities is the one thing that changes between the two
    // requests. The default holds for the whole process and is put back at the end.
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_THAT(FetchUrl(url), FieldsAre("secure", 200));
    QSslConfiguration::setDefaultConfiguration(usual);
}

} // namespace
} // namespace zenthra
