/*
 * Writes a control's saved properties into a dialog template's list as item number, message, byte
 * count and data, and loads them back by walking the entries until item and message both match.
 */
#include "interfaces/template_entry.h"

namespace zenthra {
namespace {

/// Entries with another message, such as the texts of a combo box, are not for controls.
constexpr std::uint16_t kLoadFromStreamMessage = 0x0376;

Result DamagedTemplate()
{
    return {kFail, "The dialog template is damaged."};
}

} // namespace

Result SaveTemplateEntry(CArchiveWriter& list, std::uint16_t itemId, IPersistStreamInit& control)
{
    // Built apart from the list, because its size goes in front of it and a failed Save() must
    // leave the list untouched.
    CArchiveWriter data;
    data.Write(std::uint32_t{0}); // No characters precede the stream.
    Result saved = control.Save(data, false);
    if (saved.Succeeded()) {
        list(itemId, kLoadFromStreamMessage, static_cast<std::uint32_t>(data.Bytes().size()));
        list.WriteBytes(data.Bytes());
    }
    return saved;
}

Result LoadTemplateEntry(std::string_view list, std::uint16_t itemId, IPersistStreamInit& control)
{
    CArchiveReader entries(list);
    while (const auto id = entries.Read<std::uint16_t>()) {
        const auto message = entries.Read<std::uint16_t>();
        CArchiveReader data(entries.ReadBytes(entries.Read<std::uint32_t>()));
        if (id == itemId && message == kLoadFromStreamMessage) {
            // Skips the characters before the stream: a count of 3 takes 6 bytes.
            data.ReadBytes(data.Read<std::uint32_t>() * sizeof(char16_t));
            return data.Failed() ? DamagedTemplate() : control.Load(data);
        }
    }
    return entries.Failed() ? DamagedTemplate() : Result{kFalse};
}

} // namespace zenthra
