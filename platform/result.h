#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace zenthra {

/// The outcome of a call into a server. Codes with the top bit set are failures.
using ResultCode = std::uint32_t;

inline constexpr ResultCode kOk = 0;
inline constexpr ResultCode kFalse = 1;
inline constexpr ResultCode kNoInterface = 0x80004002;
inline constexpr ResultCode kFail = 0x80004005;
inline constexpr ResultCode kMemberNotFound = 0x80020003;
inline constexpr ResultCode kTypeMismatch = 0x80020005;
inline constexpr ResultCode kDispatchException = 0x80020009;
inline constexpr ResultCode kBadParamCount = 0x8002000E;
inline constexpr ResultCode kClassNotAvailable = 0x80040111;
inline constexpr ResultCode kClassNotRegistered = 0x80040154;
inline constexpr ResultCode kLibraryNotFound = 0x800401F8;
inline constexpr ResultCode kInvalidArgument = 0x80070057;

/// A result code and, for a failure, what went wrong and who says so. `return {};` is success.
struct Result {
    ResultCode code = kOk;
    std::string description;
    std::string source;

    bool Failed() const { return (code & 0x80000000U) != 0; }
    bool Succeeded() const { return !Failed(); }
};

/// A failed Result, for clients that prefer exceptions. what() is the server's description.
class CDispatchException : public std::runtime_error {
public:
    explicit CDispatchException(const Result& result)
        : std::runtime_error(result.description), m_code(result.code)
    {
    }

    ResultCode Code() const { return m_code; }

private:
    ResultCode m_code;
};

inline void ThrowIfFailed(const Result& result)
{
    if (result.Failed())
        throw CDispatchException(result);
}

} // namespace zenthra
