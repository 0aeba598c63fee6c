/*
 * Moves a control's properties to or from a stream as items, each a 16-bit type number followed by
 * its data. An exchange has either a source or a target, and Value loads or saves accordingly, so
 * one list of properties serves both ways. Saving gets the value from the control through Invoke,
 * and loading puts it back the same way. The set of null texts is shared with the caller, and
 * carries from a load to a later save what the control itself sees only as empty.
 */
#include "controls/common/property_exchange.h"

#include "interfaces/control.h"
#include "platform/guid.h"
#include "platform/qt/convert.h"

#include <algorithm>

namespace zenthra {
namespace {

// The platform's own type numbers. They go into the stream as they are, so their values must not
// change.
enum VariantType : std::uint16_t {
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
    VT_UI4 = 19,
};

constexpr Guid kFontClass = MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");
constexpr Guid kPictureClass = MakeGuid("{0BE35204-8F91-11CE-9DE3-00AA004BB851}");

constexpr std::uint8_t kFontVersion = 1;
constexpr std::uint8_t kItalicStyle = 2;
constexpr std::uint8_t kUnderlineStyle = 4;
constexpr std::uint8_t kStrikethroughStyle = 8;
constexpr double kSizeUnitsPerPoint = 10000;
constexpr std::size_t kLongestFace = 255;
constexpr std::string_view kPictureMark("lt\0\0", 4);

// The width of T is the width in the stream and has to match what ReadItem reads for the type,
// which is why a Bool names std::int16_t explicitly.
template <class T>
void WriteItem(CArchiveWriter& stream, VariantType type, T number)
{
    stream(static_cast<std::uint16_t>(type), number);
}

void WriteObjectClass(CArchiveWriter& stream, const Guid& classId)
{
    stream.Write(static_cast<std::uint16_t>(VT_DISPATCH));
    for (const std::uint8_t byte : classId.bytes)
        stream.Write(byte);
}

// The length is in bytes and includes the closing zero: "ab" gives 6, an empty text 2 and a null
// one 0. ReadTextItem tells null from empty by this alone.
void WriteTextItem(CArchiveWriter& stream, std::string_view text, bool null)
{
    const std::u16string units = null ? u"" : ToQString(text).toStdU16String() + u'\0';
    WriteItem(stream, VT_BSTR, static_cast<std::uint32_t>(units.size() * sizeof(char16_t)));
    for (const char16_t unit : units)
        stream.Write(unit);
}

void WriteFontItem(CArchiveWriter& stream, const FontDescription& font)
{
    if (font == FontDescription())
        return WriteObjectClass(stream, Guid());

    const auto style =
        static_cast<std::uint8_t>((font.italic ? kItalicStyle : 0) | (font.underline ? kUnderlineStyle : 0) |
                                  (font.strikethrough ? kStrikethroughStyle : 0));
    const std::uint32_t size = VariantAs<std::uint32_t>(font.points * kSizeUnitsPerPoint).value_or(0);
    // The length is written as a single byte, so a longer face is cut to 255 bytes.
    const std::string face = font.face.substr(0, kLongestFace);
    WriteObjectClass(stream, kFontClass);
    stream(kFontVersion, font.charset, style, font.weight, size, static_cast<std::uint8_t>(face.size()));
    stream.WriteBytes(face);
}

void WritePictureItem(CArchiveWriter& stream, const Picture& picture)
{
    if (picture.empty())
        return WriteObjectClass(stream, Guid());

    WriteObjectClass(stream, kPictureClass);
    stream.WriteBytes(kPictureMark);
    stream.Write(static_cast<std::uint32_t>(picture.size()));
    stream.WriteBytes({reinterpret_cast<const char*>(picture.data()), picture.size()});
}

/// Nothing for a null text.
Variant ReadTextItem(CArchiveReader& stream)
{
    CArchiveReader bytes(stream.ReadBytes(stream.Read<std::uint32_t>()));
    if (bytes.Remaining() == 0)
        return {};
    QString text;
    // Stops with one unit left, the closing zero. Of 6 bytes two characters are read.
    while (bytes.Remaining() > sizeof(char16_t))
        text += QChar(bytes.Read<char16_t>());
    return text.toStdString();
}

// Reads the fields in the order in which WriteFontItem writes them. After a Fail the reading goes
// on, but LoadValue checks the stream before it hands the result to the control.
FontDescription ReadFontObject(CArchiveReader& stream)
{
    if (stream.Read<std::uint8_t>() != kFontVersion)
        stream.Fail();
    FontDescription font;
    std::uint8_t style = 0;
    std::uint32_t size = 0;
    stream(font.charset, style, font.weight, size);
    font.italic = (style & kItalicStyle) != 0;
    font.underline = (style & kUnderlineStyle) != 0;
    font.strikethrough = (style & kStrikethroughStyle) != 0;
    font.points = size / kSizeUnitsPerPoint;
    font.face = DecodeText(stream.ReadBytes(stream.Read<std::uint8_t>()));
    return font;
}

Picture ReadPictureObject(CArchiveReader& stream)
{
    if (stream.ReadBytes(kPictureMark.size()) != kPictureMark)
        stream.Fail();
    const std::string_view file = stream.ReadBytes(stream.Read<std::uint32_t>());
    return {file.begin(), file.end()};
}

/// Nothing for no object.
Variant ReadObjectItem(CArchiveReader& stream)
{
    Guid classId;
    for (std::uint8_t& byte : classId.bytes)
        stream(byte);
    if (classId == kFontClass)
        return ReadFontObject(stream);
    if (classId == kPictureClass)
        return ReadPictureObject(stream);
    if (classId != Guid())
        stream.Fail();
    return {};
}

// The type in the stream decides what is read, not the form that the control listed. A value of
// another type than expected goes to the control's Put as it is.
Variant ReadItem(CArchiveReader& stream)
{
    switch (stream.Read<std::uint16_t>()) {
    case VT_BOOL: return stream.Read<std::int16_t>() != 0;
    case VT_I2: return stream.Read<std::int16_t>();
    case VT_I4: return stream.Read<std::int32_t>();
    case VT_UI4: return stream.Read<std::uint32_t>();
    case VT_R8: return stream.Read<double>();
    case VT_BSTR: return ReadTextItem(stream);
    case VT_DISPATCH: return ReadObjectItem(stream);
    // The length of an unknown item is unknown too, so nothing after it could be found.
    default: stream.Fail(); return {};
    }
}

// Gives the control an empty value of the type that its setter expects.
Variant NullValue(StoredAs form)
{
    switch (form) {
    case StoredAs::Text: return std::string();
    case StoredAs::FontObject: return FontDescription();
    case StoredAs::PictureObject: return Picture();
    default: return {};
    }
}

} // namespace

CPropertyExchange::CPropertyExchange(IDispatch& control, std::set<DispId>& nullTexts, CArchiveReader& source)
    : m_control(control), m_nullTexts(nullTexts), m_source(&source)
{
}

CPropertyExchange::CPropertyExchange(IDispatch& control, std::set<DispId>& nullTexts, CArchiveWriter& target)
    : m_control(control), m_nullTexts(nullTexts), m_target(&target)
{
}

// After a failure no further property is changed or written: m_saved holds back SaveValue, and
// LoadValue returns before its Put.
void CPropertyExchange::Value(DispId id, StoredAs form)
{
    if (m_source)
        LoadValue(id, form);
    else if (m_saved.Succeeded())
        SaveValue(id, form);
}

Result CPropertyExchange::Outcome() const
{
    return m_source && m_source->Failed() ? Result{kFail, "The stored properties are damaged."} : m_saved;
}

// The form has to match the type that the getter answers with, since std::get throws on any other.
void CPropertyExchange::SaveValue(DispId id, StoredAs form)
{
    Variant value;
    m_saved = m_control.Invoke(id, InvokeKind::Get, {}, &value);
    if (m_saved.Failed())
        return;

    CArchiveWriter& stream = *m_target;
    switch (form) {
    case StoredAs::Bool: return WriteItem<std::int16_t>(stream, VT_BOOL, std::get<bool>(value) ? -1 : 0);
    case StoredAs::Int16: return WriteItem(stream, VT_I2, std::get<std::int16_t>(value));
    case StoredAs::Int32: return WriteItem(stream, VT_I4, std::get<std::int32_t>(value));
    case StoredAs::Color: return WriteItem(stream, VT_UI4, std::get<OleColor>(value));
    case StoredAs::FontObject: return WriteFontItem(stream, std::get<FontDescription>(value));
    case StoredAs::PictureObject: return WritePictureItem(stream, std::get<Picture>(value));
    case StoredAs::Text:
        const std::string& text = std::get<std::string>(value);
        // An id can stay in the set after the text has been changed, so null is written only if
        // the text is still empty.
        return WriteTextItem(stream, text, text.empty() && m_nullTexts.contains(id));
    }
}

void CPropertyExchange::LoadValue(DispId id, StoredAs form)
{
    Variant value = ReadItem(*m_source);
    if (m_source->Failed())
        return;

    const bool null = std::holds_alternative<std::monostate>(value);
    if (null)
        value = NullValue(form);
    // A value that the control refuses fails the whole stream. The id is added only after the Put,
    // because a setter that goes through Edit erases it from the set.
    if (m_control.Invoke(id, InvokeKind::Put, {&value, 1}, nullptr).Failed())
        m_source->Fail();
    else if (null && form == StoredAs::Text)
        m_nullTexts.insert(id);
}

} // namespace zenthra
