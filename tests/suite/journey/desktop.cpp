/*
 * Runs programs on a private Xvfb display, works them with xdotool, and learns what they show from
 * a JSON file that a preloaded probe keeps writing. Each action finds its control by name in that
 * file, waits until it is ready, and then sends real mouse or key events to its place on the
 * screen. Await() is the loop beneath all the waiting, and turns a timeout into an exception that
 * lists the screen's contents. Variables are gathered in m_environment and take effect at the next
 * Start().
 */
#include "tests/suite/journey/desktop.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/message_queue.h"
#include "platform/qt/convert.h"
#include "tests/support/sandbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <sys/prctl.h>

namespace zenthra {
namespace {

constexpr std::chrono::seconds kPatience(60);
constexpr std::chrono::milliseconds kGlanceInterval(25);

// The modifier runs in the child before the program is loaded, and the setting lasts through that.
// Waiting has no time limit, and fails only when the program cannot be started.
void Spawn(QProcess& process, const QString& program, const QStringList& arguments = {})
{
    // Nothing outlives a test that is killed.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        throw std::runtime_error("Cannot start " + program.toStdString());
}

// A file that is absent, empty or only partly written gives an empty object, so callers see a
// screen without controls and simply look again.
QJsonObject ReadScreen(const QString& path)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(path.toStdString()).value_or("")))
        .object();
}

} // namespace

CDesktop::CDesktop() : m_readingPath(ToQString((ScratchFolder() / "screen.json").string()))
{
    // With -displayfd the server picks a free display and writes its number to standard output, so
    // several tests can run side by side. -noreset keeps it from starting over whenever its last
    // client leaves, as happens between two programs. -r turns off key repeat.
    Spawn(m_server, "Xvfb",
          {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset", "-r"});
    Await("the X server", [this] { return m_server.canReadLine(); });
    SetVariable("DISPLAY", ':' + m_server.readLine().trimmed());
    SetVariable("QT_QPA_PLATFORM", "xcb");
    SetVariable("QT_XCB_GL_INTEGRATION", "none");
    SetVariable("LC_ALL", "C.UTF-8");
    // Each of these could bring the language, theme, input method or scaling of the user's own
    // session into the test.
    for (const char* name :
         {"LANGUAGE", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "QT_IM_MODULE", "QT_SCALE_FACTOR"})
        m_environment.remove(name);
}

CDesktop::~CDesktop()
{
    // The program goes first, while it still has a display to close its windows on.
    for (QProcess* process : {&m_program, &m_server}) {
        process->terminate();
        process->waitForFinished();
    }
}

void CDesktop::Start(const char* program)
{
    const std::filesystem::path suppressions = ScratchFolder() / "leaks.txt";
    if (!ReplaceFile(suppressions, "leak:libfontconfig\nleak:libdbus\n"))
        throw std::runtime_error("Cannot write " + suppressions.string());
    // Otherwise the last screen of the program before would pass for that of the new one.
    std::filesystem::remove(m_readingPath.toStdString());

    // A copy, so that the probe and the sanitizer options reach the program but not xdotool, which
    // runs with m_environment.
    QProcessEnvironment environment = m_environment;
    environment.insert("LD_PRELOAD", ToQString((LibraryFolder() / "libscreen_probe.so").string()));
    environment.insert("ZENTHRA_PROBE", m_readingPath);
    // The probe comes before the sanitizer's library, but replaces none of its functions. And GCC 12's leak
    // check can misjudge the thread-local storage of a module that is loaded at run time, and crash on it.
    environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0:intercept_tls_get_addr=0");
    environment.insert("LSAN_OPTIONS", ToQString("suppressions=" + suppressions.string()));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    Spawn(m_program, ToQString((ProgramFolder() / program).string()));
}

void CDesktop::AwaitExit()
{
    Await("the program's end", [this] { return m_program.state() == QProcess::NotRunning; });
    // The exit code means something only after a normal exit, so a crash is checked for first.
    if (m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0)
        throw std::runtime_error("The program failed with " + std::to_string(m_program.exitCode()));
}

void CDesktop::Click(const QString& name)
{
    PointAt(name);
    RunXdotool({"click", "--delay", "0", "1"});
}

void CDesktop::DoubleClick(const QString& name)
{
    PointAt(name);
    // Both clicks go out in one call without a delay, so that they fall within the double-click
    // time.
    RunXdotool({"click", "--repeat", "2", "--delay", "0", "1"});
}

// Keys go to whatever has the focus, so typing has to wait until the box has it. Ctrl+A selects
// the old text, which the first key then replaces. The "--" lets a text begin with a minus sign
// without being taken for an option.
void CDesktop::Type(const QString& name, const QString& text)
{
    Click(name);
    Await("the focus in " + name, [&] {
        const std::optional<Thing> box = Look(name);
        return box && box->hasFocus;
    });
    Press("ctrl+a");
    RunXdotool({"type", "--", text});
    AwaitText(name, text);
}

void CDesktop::Press(const QString& key)
{
    RunXdotool({"key", key});
}

void CDesktop::ChooseMenuItem(const QString& name)
{
    Click("menu of " + name);
    Click(name);
    // A click on the exit item can end the program before it reports the closed menu. Its last
    // reading would then show the item forever, so the end of the program counts as well.
    Await("the menu to close", [&] { return !Shows(name) || m_program.state() == QProcess::NotRunning; });
}

void CDesktop::Pull(const QString& name, int pixels)
{
    PointAt(name);
    // The button stays down after this call, and the control goes on being held until LetGo().
    RunXdotool({"mousedown", "1", "mousemove_relative", QString::number(pixels), "0"});
}

void CDesktop::LetGo()
{
    RunXdotool({"mouseup", "1"});
}

QString CDesktop::Text(const QString& name)
{
    std::optional<Thing> thing;
    Await(name, [&] { return (thing = Look(name)).has_value(); });
    return thing->text;
}

void CDesktop::AwaitText(const QString& name, const QString& part)
{
    Await('"' + part + "\" in " + name, [&] {
        const std::optional<Thing> thing = Look(name);
        return thing && thing->text.contains(part);
    });
}

void CDesktop::Await(const QString& what, const std::function<bool()>& condition)
{
    // The time limit is checked only between two tries, so a condition that waits itself can run
    // past it. PumpFor() handles events in the pauses, without which QProcess would notice neither
    // new output nor the end of a program.
    for (const Clock::time_point deadline = Clock::now() + kPatience; Clock::now() < deadline;
         PumpFor(kGlanceInterval)) {
        if (condition())
            return;
    }
    QString message = "Waited in vain for " + what + ". The screen shows:";
    const QJsonObject screen = ReadScreen(m_readingPath);
    for (const QString& name : screen.keys())
        message += "\n  " + name + ": " + screen[name]["text"].toString().right(100).simplified();
    throw std::runtime_error(message.toStdString());
}

std::optional<CDesktop::Thing> CDesktop::Look(const QString& name) const
{
    const QJsonValue thing = ReadScreen(m_readingPath).value(name);
    if (!thing.isObject())
        return std::nullopt;
    const QJsonValue place = thing["place"];
    // The four numbers are the left edge, top edge, width and height. Fields absent from the JSON
    // read as 0, empty or false, so a control without "ready" counts as not ready.
    return Thing{{place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt()},
                 thing["text"].toString(),
                 thing["ready"].toBool(),
                 thing["focus"].toBool()};
}

void CDesktop::PointAt(const QString& name)
{
    std::optional<Thing> thing;
    Await(name, [&] {
        thing = Look(name);
        return thing && thing->isReady;
    });
    // Uses the very reading that found the control ready, so its place and its state belong
    // together.
    const QPoint middle = thing->place.center();
    RunXdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y())});
}

void CDesktop::RunXdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_environment);
    Spawn(xdotool, "xdotool", arguments);
    if (!xdotool.waitForFinished(-1) || xdotool.exitCode() != 0)
        throw std::runtime_error("xdotool: " + xdotool.readAllStandardError().toStdString());
}

} // namespace zenthra
