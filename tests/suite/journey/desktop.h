#pragma once

#include <QProcess>
#include <QRect>

#include <functional>
#include <optional>

namespace zenthra {

/// An X server of its own, with one of the suite's programs on it at a time, worked with mouse and keyboard.
/// Each step first waits for its control, and throws when that never comes. probe.cpp gives the names.
class CDesktop {
public:
    CDesktop();
    ~CDesktop();

    /// For the programs that start afterwards.
    void SetVariable(const QString& name, const QString& value) { m_environment.insert(name, value); }
    void Start(const char* program);
    /// Throws unless the program ends in success.
    void AwaitExit();

    void Click(const QString& name);
    void DoubleClick(const QString& name);
    /// Replaces the text of a box.
    void Type(const QString& name, const QString& text);
    void Press(const QString& key);
    /// Opens the menu that holds an item, and clicks the item.
    void ChooseMenuItem(const QString& name);
    /// Takes a control by its middle, and pulls it to the right until LetGo().
    void Pull(const QString& name, int pixels);
    void LetGo();

    bool Shows(const QString& name) const { return Look(name).has_value(); }
    QString Text(const QString& name);
    void AwaitText(const QString& name, const QString& part);
    void Await(const QString& what, const std::function<bool()>& condition);

private:
    struct Thing {
        QRect place;
        QString text;
        /// Enabled, and the program is not in the middle of something.
        bool isReady;
        bool hasFocus;
    };

    std::optional<Thing> Look(const QString& name) const;
    void PointAt(const QString& name);
    void RunXdotool(const QStringList& arguments);

    const QString m_readingPath;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_server;
    QProcess m_program;
};

} // namespace zenthra
