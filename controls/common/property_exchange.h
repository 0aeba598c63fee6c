#pragma once

#include "platform/archive.h"
#include "platform/dispatch.h"

#include <set>

namespace zenthra {

/// How a property stands in a stream.
enum class StoredAs { Bool, Int16, Int32, Color, Text, FontObject, PictureObject };

/// Moves the properties of a control into or out of a stream, so that the control lists them once for both
/// directions. After a failure it does nothing more.
class CPropertyExchange {
public:
    /// A stream tells a null text from an empty one and a property cannot, so `nullTexts` remembers.
    CPropertyExchange(IDispatch& control, std::set<DispId>& nullTexts, CArchiveReader& source);
    CPropertyExchange(IDispatch& control, std::set<DispId>& nullTexts, CArchiveWriter& target);

    /// Members as they lie in memory; loading them bypasses every rule.
    template <ArchiveNumber... T>
    void Raw(T&... members)
    {
        (ExchangeRaw(members), ...);
    }

    /// A property, through its accessors and behind its type.
    void Value(DispId id, StoredAs form);

    Result Outcome() const;

private:
    template <class T>
    void ExchangeRaw(T& member)
    {
        if (m_target)
            m_target->Write(member);
        else if (const T value = m_source->Read<T>(); !m_source->Failed())
            member = value;
    }

    void SaveValue(DispId id, StoredAs form);
    void LoadValue(DispId id, StoredAs form);

    IDispatch& m_control;
    std::set<DispId>& m_nullTexts;
    CArchiveReader* m_source = nullptr;
    CArchiveWriter* m_target = nullptr;
    Result m_saved;
};

} // namespace zenthra
