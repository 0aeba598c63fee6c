#pragma once

// Ombrix's texts, in the language in force. There are two kinds:
//
//  - Messages, tips and prompts stand under their ids in strings/, one file for each tool.
//  - Captions stand in the form that shows them, as Caption("shell", "Open COM").
//
// japanese/ holds the translations of both, in one context for each tool. English is the fallback.

#include "common/text/text.h"

#include <QString>
#include <QtGlobal>

namespace zenthra {

/// An English text and the context of its translation. Write it with OMBRIX_TEXT, so that lupdate finds it.
struct Translatable {
    const char* context;
    const char* english;
};

/// One entry of the string table.
struct StringResource {
    int id;
    Translatable text;
};

enum class Language { English, Japanese };

/// Switches the texts that are loaded from now on, those of Qt's own dialogs included. GUI thread.
void SetResourceLanguage(Language language);

CText LoadString(const Translatable& text);

inline CText LoadString(const StringResource& resource)
{
    return LoadString(resource.text);
}

/// A text of the string table with its printf fields filled.
template <class... Arguments>
CText FormatString(const StringResource& resource, const Arguments&... arguments)
{
    return FormatText(LoadString(resource), arguments...);
}

/// The same for widgets, whose lines end in LF alone.
QString Caption(const char* context, const char* english);

inline QString Caption(const Translatable& text)
{
    return Caption(text.context, text.english);
}

inline QString Caption(const StringResource& resource)
{
    return Caption(resource.text);
}

} // namespace zenthra

#define OMBRIX_TEXT(context, english) (::zenthra::Translatable{context, english})
