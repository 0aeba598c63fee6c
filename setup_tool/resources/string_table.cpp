#include "setup_tool/resources/string_table.h"

#include "platform/folders.h"
#include "platform/qt/convert.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace zenthra {
namespace {

/// Owns the translators in force; deleting a translator takes it out of the application.
QPointer<QObject> g_translators;

void InstallTranslation(const QString& file)
{
    auto* translator = new QTranslator(g_translators);
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void SetResourceLanguage(Language language)
{
    delete g_translators;
    const auto japanese = FindFile("JapaneseRes.qm");
    if (language != Language::Japanese || !japanese)
        return;
    g_translators = new QObject(QCoreApplication::instance());
    InstallTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm");
    InstallTranslation(ToQString(japanese->string()));
}

CText LoadString(const Translatable& text)
{
    // A site may put a translation file of its own in the data folder. Many texts are formats, and one whose
    // fields are not the English text's would make printf read arguments that are not there.
    std::string translated = QCoreApplication::translate(text.context, text.english).toStdString();
    if (!TakesSameArguments(translated, text.english))
        return text.english;
    return translated;
}

QString Caption(const char* context, const char* english)
{
    return ToWidgetText(LoadString(Translatable{context, english}));
}

} // namespace zenthra
