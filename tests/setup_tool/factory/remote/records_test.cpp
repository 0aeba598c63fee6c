/*
 * Checks the parts of remote help that need no relay and no session: how records become request
 * addresses, where long ones are cut, how each type is unescaped, and how a CRecordPlayer turns
 * fetched records into terminal text and notices to a view. The player adds to a text that the
 * test owns, and a CNoticeLog joins the notices into one string, so their order is compared too.
 * The last case reads the device list from Ombx.ini.
 */
#include "platform/files.h"
#include "platform/folders.h"
#include "setup_tool/factory/remote/device_list.h"
#include "setup_tool/factory/remote/record_player.h"
#include "setup_tool/factory/remote/relay_address.h"
#include "setup_tool/shell/terminal/motor_view.h"
#include "tests/support/testing.h"

namespace zenthra {
namespace {

using testing::ElementsAre;

// Commands and chat are posted with a blank and the bare number as session ID, motor text with the
// ID as it was entered, and queries with the bare number.
TEST(RemoteRecords, RequestsHaveTheFormThatThePagesExpect)
{
    // The leading zeros show which form a request uses, and the ampersand shows that a user name
    // cannot start a parameter of its own.
    const RelayAddress address{.base = "http://h/", .sessionId = "0012", .user = "a&b"};
    // The %2012 is an encoded blank followed by 12.
    EXPECT_THAT(address.PostUrls({kCommandRecord, "?96.1\r\n"}),
                ElementsAre("http://h/Add_sent.lasso?sessionID=%2012&username=a%26b&data=1%2C%3F96.1%0D%0A"));
    // Characters are replaced by words, and a line end becomes _return and a star, which is then
    // percent-encoded.
    EXPECT_THAT(address.PostUrls({kReceivedChatRecord, EscapeChat("%><|+\r\n")}),
                ElementsAre("http://h/Add_received.lasso?sessionID=%2012&username=a%26b"
                            "&data=3%2C_percent_next_prev_bar_plus_return%2A"));
    EXPECT_THAT(address.PostUrls({kMotorTextRecord, "x"}),
                ElementsAre("http://h/Add_received.lasso?sessionID=0012&username=a%26b&data=1%2Cx"));
    EXPECT_EQ(address.WaitingUrl(RecordTable::Sent), "http://h/sent_zero.lasso?sessionID=12&username=a%26b");
    EXPECT_EQ(address.FetchUrl(RecordTable::Received, "1&x"),
              "http://h/search_received.lasso?recordID=1%26x");
}

// The limit holds before encoding, so the finished address may be longer.
TEST(RemoteRecords, ALongPostIsCutAt255Characters)
{
    // Its prefix has 80 characters. Encoding adds two for the blank and two for the comma.
    RelayAddress address{.base = "http://h/", .sessionId = "7", .user = std::string(26, 'u')};
    const RemoteRecord record{kSentChatRecord, std::string(302, 'x')};
    const std::vector<CText> urls = address.PostUrls(record);
    // 255 less the prefix of 80 leaves 175 characters for the first post. The other 127 make the
    // second one 207 long.
    ASSERT_EQ(urls.size(), 2U);
    EXPECT_EQ(urls[0].GetLength(), 255 + 4);
    EXPECT_EQ(urls[1].GetLength(), 207 + 4);

    // The prefix is now 354 characters, longer than the limit itself. The payload must still go
    // out, in pieces of a least size: 302 characters in ten posts.
    address.user = std::string(300, 'u');
    EXPECT_EQ(address.PostUrls(record).size(), 10U);
}

// A piece may be shorter than the limit, but must mean the same by itself.
TEST(RemoteRecords, ACutSparesCommandsCharactersAndEscapes)
{
    // Cut at 12 characters, the first piece would end in P1.1=10, a valid command with the wrong
    // value.
    EXPECT_THAT(CutPayload({kCommandRecord, "^.1\r\nP1.1=10000\r\n"}, 12),
                ElementsAre("^.1\r\n", "P1.1=10000\r\n"));
    // The comma at the cut is dropped, since each piece stands alone.
    EXPECT_THAT(CutPayload({kCommandRecord, "S.1=5,P.1=10000\r\n"}, 12),
                ElementsAre("S.1=5", "P.1=10000\r\n"));
    // Cut at 10, the escape would be split into _p and lus.
    EXPECT_THAT(CutPayload({kSentChatRecord, "abcdefgh_plusx"}, 10), ElementsAre("abcdefgh", "_plusx"));
    // Each of these characters takes three bytes, so three of them fit into 10.
    EXPECT_THAT(CutPayload({kSentChatRecord, "位置速度"}, 10), ElementsAre("位置速", "度"));
}

TEST(RemoteRecords, EachTypeHasItsOwnEscapes)
{
    // In chat _return stands for the carriage return and a star for the line feed, so a star alone
    // gives just the latter. Blanks around the text are dropped.
    EXPECT_EQ(TextOf({kSentChatRecord, " a_percent*b_return*c "}), "a%\nb\r\nc");
    EXPECT_EQ(TextOf({kReceivedChatRecord, "a_plus_return*b"}), "a+\r\nb");
    // In motor text a slash with a star ends a line, and the escapes of chat, such as _bar, stay
    // as they are.
    EXPECT_EQ(TextOf({kMotorTextRecord, "&#16.1=5/*_bar/*"}), "A.1=5\r\n_bar\r\n");
    // In a command the star is a multiplication and must survive.
    EXPECT_EQ(TextOf({kCommandRecord, "V1.1=V2*V3\r\n"}), "V1.1=V2*V3");
}

// Takes the place of a view and writes down each notice in the order of arrival.
class CNoticeLog final : public QObject, public IEventTarget {
public:
    void OnCommReceived() override { m_notices += "text;"; }
    void OnCommResult(std::int32_t x, std::int32_t y) override
    {
        m_notices += FormatText("point %d %d;", x, y);
    }
    void OnMotorEvent(std::int32_t event, const CMotorEventRecord& record) override
    {
        m_notices += FormatText("event %d %d %d;", event, record.m_nMotorID, record.m_nValue);
    }

    CText m_notices;
};

TEST(RemoteRecords, AreReplayedToTheView)
{
    // A point may be split between two records: 9,1 and 1, give 9 and 11. Events of type 12 are
    // joined likewise, 8 and 0 to 80. A type that is no number counts as 0, and the last case
    // holds records that are incomplete or unknown and leave no trace.
    const struct {
        std::vector<CText> records;
        const char* notices;
        const char* text;
    } cases[] = {
        {{"1,Ux.1=8/*"}, "text;", "Ux.1=8\r\n"},
        {{"0,1,-2,a/9,1", "0,1,/"}, "point 1 -2;point 9 11;", "a\r\n\r\n"},
        {{"x,3,4,/"}, "point 3 4;", "\r\n"},
        // The other party's events are news, not events of this side's motors.
        {{"2,5/2/8/"}, "text;", "The other party's motor 2 reported event 5 (8).\r\n8\r\n"},
        {{"2,12/12/1/70/`12/2/8", "2,12/0/`"},
         "text;text;",
         "The other party's motor 1 reported event 12 (70).\r\n12\r\n2\r\n8"
         "The other party's motor 2 reported event 12 (80).\r\n"},
        {{"0,5,/", "2,", "2,5/", "2,12/1/`", "7,1,2,/", "0", "<p>gone</p>"}, "", ""},
    };
    for (const auto& entry : cases) {
        // Each case needs a player of its own, because a player keeps the unfinished end of a
        // record for the next.
        CNoticeLog view;
        CText text;
        CRecordPlayer player(text);
        for (const CText& record : entry.records)
            player.Play(ReadRecord(RecordTable::Received, record), &view);
        EXPECT_EQ(view.m_notices, entry.notices);
        EXPECT_EQ(text, entry.text) << entry.notices;
    }
}

/// A party that streams while this side shows another view than the terminal.
TEST(RecordPlayer, KeepsOnlyTheNewestTextThatWaitsForTheTerminal)
{
    CNoticeLog view;
    CText text;
    CRecordPlayer player(text);
    for (int record = 0; record < 6000; ++record)
        player.Play(ReadRecord(RecordTable::Received, FormatText("1,P.1=%d/", record)), &view);
    // The text is shortened as it grows, but keeps more than kResponseLimit, starts with a whole
    // line and ends with the newest.
    EXPECT_LT(text.GetLength(), 4 * kResponseLimit);
    EXPECT_GT(text.GetLength(), kResponseLimit);
    EXPECT_TRUE(text.Str().starts_with("P.1="));
    EXPECT_TRUE(text.Str().ends_with("P.1=5999\r\n"));
}

/// A motor that streams without line ends, or one very long line: the end of it still reaches the terminal,
/// cut between characters.
TEST(RecordPlayer, KeepsTheNewestTextThatWaitsForTheTerminalWhereNoLineStarts)
{
    // The first run has no line end at all. In the second the only one comes last, and a cut
    // behind it would leave nothing.
    for (const char* end : {"", "/"}) {
        CNoticeLog view;
        CText text;
        CRecordPlayer player(text);
        for (int record = 0; record < 6000; ++record)
            player.Play(ReadRecord(RecordTable::Received, FormatText("1,\u00b5=%d;", record)), &view);
        player.Play(ReadRecord(RecordTable::Received, CText("1,") + end), &view);
        // More than the terminal shows: each record is 7 characters.
        EXPECT_NE(text.Str().find("\u00b5=4500;"), std::string::npos) << end;
        EXPECT_LE(text.GetLength(), 4 * kResponseLimit) << end;
        ASSERT_FALSE(text.IsEmpty()) << end;
        // A character's first byte.
        EXPECT_NE(static_cast<unsigned char>(text.Str().front()) & 0xC0, 0x80) << end;
        EXPECT_TRUE(text.Str().ends_with("=5999;" + std::string(*end ? "\r\n" : ""))) << end;
    }
}

TEST(DeviceList, HoldsTheEntriesThatAreThere)
{
    // Without the file the list is empty.
    EXPECT_THAT(CDeviceList().m_ids, testing::IsEmpty());
    // Keys may come in any order, and a missing one leaves an empty entry, so later ones keep
    // their place. Keys of another section do not count, nor does a total written without blanks.
    // A huge total must not set the size of the list.
    const std::pair<const char*, std::vector<CText>> cases[] = {
        {"TotalDevice = 2\n1 = b\n0 = a\n2 = c\n", {"a", "b"}},
        {"TotalDevice = 3\n0 = a\n2 = c\n[Other]\n1 = b\n", {"a", "", "c"}},
        {"TotalDevice=1\n0 = a\n", {}},
        {"TotalDevice = 2147483647\n0 = a\nB = b\n-1 = c\n2000000000 = d\n", {"a"}},
    };
    for (const auto& entry : cases) {
        ASSERT_TRUE(ReplaceFile(DataPath("Ombx.ini"), CText("[Device ID]\n") + entry.first));
        EXPECT_EQ(CDeviceList().m_ids, entry.second) << entry.first;
    }
}

} // namespace
} // namespace zenthra
