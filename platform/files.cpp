/*
 * Moves whole files in and out through POSIX descriptors and reports failure as an empty optional
 * or false. ReadTextFile() passes what ReadFile() yields to DecodeText(), which tries strict UTF-8
 * first and then a lenient conversion, both through ConvertFrom(). ReplaceFile() writes a draft
 * beside the target and renames it into place, while AppendToFile() writes to the file itself.
 */
#include "platform/files.h"

#include "platform/file_descriptor.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>

namespace zenthra {
namespace {

constexpr mode_t kOwnerOnlyMode = 0600;
// The umask still takes bits from this: with 022, a new file gets 0644.
constexpr mode_t kUsualMode = 0666;

mode_t ModeOf(FileAccess access)
{
    return access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kUsualMode;
}

bool WriteAll(const CFileDescriptor& file, std::string_view bytes)
{
    // One write may take only part of the bytes, so the rest goes round again. Empty input
    // succeeds without a call.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// Converts to UTF-8. With a substitute, that stands for each byte that makes no sense; without, such a byte
/// fails the conversion.
std::optional<std::string> ConvertFrom(const char* encoding, std::string_view bytes,
                                       std::optional<char> substitute)
{
    iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;

    // Enough for both encodings used here: a half-width katakana is one byte in CP932 and three in
    // UTF-8.
    constexpr std::size_t kMostBytesPerByte = 3;
    std::string text(bytes.size() * kMostBytesPerByte, '\0');
    char* in = const_cast<char*>(bytes.data());
    char* out = text.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = text.size();
    // iconv() stops at a bad byte with both pointers advanced up to it, so the loop can put the
    // substitute there and resume one byte later: "a", a bad byte and "b" give "a?b". Without a
    // substitute the loop ends with inLeft above zero, which the return below turns into a
    // failure.
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) &&
           substitute) {
        *out++ = *substitute;
        --outLeft;
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    text.resize(text.size() - outLeft);
    return inLeft == 0 ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer; and neither a pipe nor a device need ever
    // end.
    const CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes;
    for (char block[16384];;) {
        const ssize_t count = ::read(file.Get(), block, sizeof block);
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

std::string DecodeText(std::string_view bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (std::optional<std::string> text = ConvertFrom("UTF-8", bytes, std::nullopt))
        return std::move(*text);
    // With a substitute, the conversion fails only when iconv has no CP932 converter; the bytes
    // then come back as they are.
    return ConvertFrom("CP932", bytes, '?').value_or(std::string(bytes));
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access)
{
    // Through a symbolic link, not in its place.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // A rename needs write permission on the folder only, so without the access() check a
    // read-only file would be replaced.
    if (error || (existed && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)))
        return false;

    static std::atomic<unsigned> counter{0};
    // The draft lies in the target's folder because a rename cannot cross file systems. Process
    // number and counter keep the drafts of concurrent writers apart.
    const std::filesystem::path draft =
        target.parent_path() / (".draft-" + std::to_string(::getpid()) + '-' + std::to_string(counter++));
    const CFileDescriptor file(
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ModeOf(access)));
    if (!file.IsOpen())
        return false;
    // The draft is a new file, so the old permissions are carried over; OwnerOnly stays at 0600
    // even if the old file was open to more.
    if (existed && access == FileAccess::Usual)
        ::fchmod(file.Get(), old.st_mode & ACCESSPERMS);
    // The flush comes before the rename, or a crash could leave the name on a file whose bytes
    // never reached the disk.
    if (!WriteAll(file, bytes) || ::fsync(file.Get()) != 0 || ::rename(draft.c_str(), target.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    if (const CFileDescriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
        folder.IsOpen())
        ::fsync(folder.Get());
    return true;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access)
{
    const CFileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, ModeOf(access)));
    // The mode given to open() counts only for a file it creates, so an existing one is narrowed
    // before anything is added.
    if (!file.IsOpen() || (access == FileAccess::OwnerOnly && ::fchmod(file.Get(), kOwnerOnlyMode) != 0))
        return false;
    return WriteAll(file, bytes);
}

} // namespace zenthra
