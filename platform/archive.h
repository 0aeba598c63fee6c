#pragma once

// The binary form of settings files and property streams: little-endian numbers, and texts behind a length.
// A record lists its fields once, for both directions:
//
//     template <class Archive>
//     void Serialize(Archive& archive) { archive(m_dGain, m_nMode, m_strTitle); }

#include "platform/files.h"
#include "platform/folders.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zenthra {

static_assert(std::endian::native == std::endian::little);

/// Not bool, whose width in a file each format must say.
template <class T>
concept ArchiveNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

class CArchiveWriter {
public:
    static constexpr bool kStoring = true;

    template <class... Fields>
    void operator()(const Fields&... fields)
    {
        (Write(fields), ...);
    }

    template <ArchiveNumber T>
    void Write(T number)
    {
        m_bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void Write(std::string_view text);
    void WriteBytes(std::string_view bytes) { m_bytes += bytes; }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads from bytes that outlive it. Once it has failed it stays so, and gives zeros and empty texts.
class CArchiveReader {
public:
    static constexpr bool kStoring = false;

    explicit CArchiveReader(std::string_view bytes) : m_rest(bytes) {}

    template <class... Fields>
    void operator()(Fields&... fields)
    {
        (ReadField(fields), ...);
    }

    template <ArchiveNumber T>
    T Read()
    {
        T number{};
        if (const std::string_view bytes = ReadBytes(sizeof number); !bytes.empty())
            std::memcpy(&number, bytes.data(), sizeof number);
        return number;
    }

    std::string ReadText();
    std::string_view ReadBytes(std::size_t count);

    /// For a record that finds a field impossible.
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }
    std::size_t Remaining() const { return m_rest.size(); }

private:
    template <class Field>
    void ReadField(Field& field)
    {
        if constexpr (ArchiveNumber<Field>)
            field = Read<Field>();
        else
            field = ReadText();
    }

    std::string_view m_rest;
    bool m_failed = false;
};

/// All or nothing: the record changes only when every field could be read.
template <class Record>
bool LoadArchive(std::string_view bytes, Record& record)
{
    CArchiveReader reader(bytes);
    Record loaded = record;
    loaded.Serialize(reader);
    if (!reader.Failed())
        record = std::move(loaded);
    return !reader.Failed();
}

template <class Record>
std::string StoreArchive(Record record)
{
    CArchiveWriter writer;
    record.Serialize(writer);
    return writer.Bytes();
}

/// The same for a file of the data folder.
template <class Record>
bool LoadArchiveFile(std::string_view name, Record& record)
{
    const auto path = FindFile(name);
    const auto bytes = path ? ReadFile(*path) : std::nullopt;
    return bytes && LoadArchive(*bytes, record);
}

template <class Record>
[[nodiscard]] bool StoreArchiveFile(std::string_view name, const Record& record)
{
    return ReplaceFile(DataPath(name), StoreArchive(record));
}

} // namespace zenthra
