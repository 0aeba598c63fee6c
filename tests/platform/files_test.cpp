/*
 * Checks the platform layer against real files, processes and device links: finding and replacing
 * files, decoding text, locking between processes, the byte layout of archives and watching serial
 * ports. Waiting is done through pipes, time limits and Eventually, so the order of the steps
 * within a test matters.
 */
#include "platform/files.h"

#include "platform/archive.h"
#include "platform/com_ports.h"
#include "platform/file_lock.h"
#include "platform/folders.h"
#include "tests/support/child_process.h"
#include "tests/support/testing.h"

namespace zenthra {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, NamesMatchInAnyCaseAndWithEitherSlash)
{
    EXPECT_FALSE(FindFile("Log/ZTLLog.log"));
    ASSERT_TRUE(AppendToFile(DataPath("Log\\ZTLLog.log"), "a"));
    // Must reach the file created above in spite of the other case and slash; otherwise two files
    // would exist and "ab" would not come together.
    ASSERT_TRUE(AppendToFile(DataPath("log/ztllog.LOG"), "b"));
    EXPECT_EQ(FindFile("LOG/ZtlLog.log"), DataFolder() / "Log" / "ZTLLog.log");
    EXPECT_EQ(ReadFile(DataFolder() / "Log" / "ZTLLog.log"), "ab");

    EXPECT_TRUE(IsPlainFileName("a..b.ZTK"));
    // The s suffix keeps the zero byte inside the last name; a plain literal would end at "a" and
    // be accepted.
    for (const std::string& name : {""s, ".."s, "../a"s, "..\\a"s, "/a"s, "a\0b"s})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(Files, ReplacingLeavesNoTraceAndReportsFailure)
{
    const fs::path path = DataPath("secret");
    ASSERT_TRUE(ReplaceFile(path, "old", FileAccess::OwnerOnly));
    // A second link to the old contents shows how the replacement works. It must still read "old"
    // afterwards, which proves that a new file took the name and the old one was not overwritten
    // in place.
    fs::create_hard_link(path, ScratchFolder() / "old");
    ASSERT_TRUE(ReplaceFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ReadFile(ScratchFolder() / "old"), "old");
    // The second call did not ask for owner-only access, so the restriction has to be carried over
    // from the replaced file.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_FALSE(ReplaceFile(DataFolder(), "x"));
    EXPECT_FALSE(ReplaceFile(DataFolder() / "no" / "folder", "x"));
    // Opening /dev/full succeeds and writing to it fails, so the error of the write itself must be
    // reported.
    EXPECT_FALSE(AppendToFile("/dev/full", "x"));
    EXPECT_FALSE(ReadFile(DataFolder()));
    // Neither the successful nor the failed replacements may leave a temporary file behind.
    EXPECT_THAT(ListFolder(DataFolder()), testing::ElementsAre(path));
}

TEST(Files, TextThatIsNotUtf8IsShiftJis)
{
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF速度"), "速度");
    EXPECT_EQ(DecodeText("\x91\xAC\x93\x78\\\xB1"), "速度\\ｱ");
    // The text ends in the middle of a two-byte character, which becomes one question mark.
    EXPECT_EQ(DecodeText("\x91\xAC\x93"), "速?");
}

struct Settings {
    std::int16_t mode = 0;
    double gain = 0;
    CText title;

    template <class Archive>
    void Serialize(Archive& archive)
    {
        // Serves both storing and loading, so this order is the order of the bytes: 2 for the
        // mode, 8 for the gain, then the text.
        archive(mode, gain, title);
    }
};

TEST(FileLock, TwoProcessesChangeAFileInTurnAndNoneWaitsForEver)
{
    const fs::path path = DataPath("count");
    ASSERT_TRUE(ReplaceFile(path, "0"));
    constexpr int kRounds = 200;
    const auto count = [&] {
        for (int round = 0; round < kRounds; ++round) {
            // Held across both the read and the write. Without it, two processes could read the
            // same number and one step would be lost, leaving less than 400 at the end.
            const CFileLock lock(path);
            const int value = std::stoi(ReadFile(path).value_or("-1"));
            if (!lock || value < 0 || !ReplaceFile(path, std::to_string(value + 1)))
                return false;
        }
        return true;
    };
    const pid_t child = InChildProcess(count);
    EXPECT_TRUE(count());
    ASSERT_TRUE(EndsWell(child));
    EXPECT_EQ(ReadFile(path), std::to_string(2 * kRounds));

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = InChildProcess([&] {
        const CFileLock lock(path);
        const char byte = lock.IsLocked() ? 'y' : 'n';
        const bool told = ::write(ready[1], &byte, 1) == 1;
        // Holds the lock longer than the 50 ms that the first attempt below waits, but not as long
        // as the default wait of the second.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return told;
    });
    char byte = 0;
    // Blocks until the child has reported, so the attempts below meet a lock that is already
    // taken.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    EXPECT_FALSE(CFileLock(path, std::chrono::milliseconds(50)).IsLocked());
    EXPECT_TRUE(CFileLock(path).IsLocked());
    ASSERT_TRUE(EndsWell(holder));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(Archive, TextsHaveThreeLengthFormsAndALoadIsAllOrNothing)
{
    // Each length lies on one side of a limit: up to 254 takes one byte, up to 0xFFFD a marker and
    // two bytes, and from 0xFFFE on a longer marker and four bytes, low byte first.
    const std::pair<std::size_t, std::string> prefixes[] = {
        {254, "\xFE"}, {255, "\xFF\xFF\0"s}, {0xFFFD, "\xFF\xFD\xFF"}, {0xFFFE, "\xFF\xFF\xFF\xFE\xFF\0\0"s}};
    for (const auto& [length, prefix] : prefixes) {
        const std::string title(length, 't');
        const std::string bytes = StoreArchive(Settings{-2, 1.0, title});
        EXPECT_EQ(bytes, "\xFE\xFF\0\0\0\0\0\0\xF0\x3F"s + prefix + title);

        Settings loaded;
        EXPECT_FALSE(LoadArchive(bytes.substr(0, bytes.size() - 1), loaded));
        // The mode was complete in the shortened bytes, yet it must not reach the object when a
        // later part fails.
        EXPECT_EQ(loaded.mode, 0);
        EXPECT_TRUE(LoadArchive(bytes, loaded));
        EXPECT_EQ(StoreArchive(loaded), bytes);
    }
}

TEST(ComPorts, APortIsPresentWhileItsLinkResolves)
{
    const fs::path device = fs::canonical(ScratchFolder()) / "device";
    // Assigning a port works before its device exists; the port just does not count as present
    // until then.
    ASSERT_TRUE(AssignComPort(1, "/dev/null") && AssignComPort(10, device) && AssignComPort(2, "/dev/zero"));
    EXPECT_FALSE(FindComPort(10));

    CMessageWindow window;
    std::vector<std::string> changes;
    // Declared last and so destroyed first, while the window and the list that its callback uses
    // still exist.
    const CComPortWatcher watcher([&](CComPortWatcher::Change change, const ComPort& port) {
        const std::string text = (change == CComPortWatcher::Change::Arrived ? "+" : "-") + port.Name();
        // The text is copied because it ends with the callback, while the posted call runs later.
        window.Post([&, text] { changes.push_back(text); });
    });
    ASSERT_TRUE(ReplaceFile(device, ""));
    ASSERT_TRUE(Eventually([&] { return changes.size() == 1; }));
    // Ports are listed by number, not in the order in which they were assigned.
    EXPECT_EQ(ListComPorts(), (std::vector<ComPort>{{1, "/dev/null"}, {2, "/dev/zero"}, {10, device}}));
    fs::remove(device);
    ASSERT_TRUE(Eventually([&] { return changes.size() == 2; }));
    EXPECT_THAT(changes, testing::ElementsAre("+COM10", "-COM10"));
}

} // namespace
} // namespace zenthra
