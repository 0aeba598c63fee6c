// How long Ombrix takes to start, and to connect.

#include "benchmarks/figure.h"
#include "platform/folders.h"
#include "platform/qt/convert.h"
#include "platform/qt/event_loop.h"
#include "setup_tool/shell/application.h"
#include "setup_tool/shell/frame/connection.h"
#include "setup_tool/shell/main_frame.h"
#include "simulator/rig.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>

#include <algorithm>
#include <stdexcept>

namespace zenthra {
namespace {

template <class Work>
double Milliseconds(Work work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double TimeToFirstPaint(const char* program, const char* windowClass)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", ToQString((LibraryFolder() / "libpaint_probe.so").string()));
    environment.insert("PAINT_PROBE_CLASS", windowClass);
    QProcess process;
    process.setProcessEnvironment(environment);
    return Milliseconds([&] {
        process.start(ToQString((ProgramFolder() / program).string()), QStringList());
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            throw std::runtime_error(std::string(program) + " did not come up");
    });
}

void MeasureStartUp()
{
    double ombrix = 1e9;
    double reference = 1e9;
    for (int run = 0; run < 30; ++run) {
        ombrix = std::min(ombrix, TimeToFirstPaint("ombrix", "QDialog"));
        reference = std::min(reference, TimeToFirstPaint("reference_window", "QMainWindow"));
    }
    Report({"Start to settings dialog / a Qt main window with menu, toolbar and text", ombrix, reference,
            "ms", Bound::AtMost, 1.5});
}

void MeasureConnecting()
{
    // A second before the motor is identified, and a turn of 20 ms for each of the 15 lines that stop
    // streaming.
    constexpr double kPrescribed = 1000 + 15 * 20;

    const sim::CRig rig;
    COmbrixApp app(ShellTools());
    if (!app.InitInstance())
        throw std::runtime_error("Ombrix did not start");
    // The settings dialog runs a loop of its own, and the measuring has to happen inside it.
    double best = 1e9;
    QTimer::singleShot(100, [&] {
        for (int run = 0; run < 3; ++run) {
            ConnectionOutcome outcome{};
            best = std::min(
                best, Milliseconds([&] { outcome = ConnectToMotors(TheFrame(), {.port = rig.ComPort()}); }));
            if (outcome != ConnectionOutcome::Connected)
                throw std::runtime_error("Ombrix did not connect");
            TheFrame().ClosePort();
        }
        QApplication::exit();
    });
    QApplication::exec();
    Report({"Connecting / its prescribed pauses and pacing", best, kPrescribed, "ms", Bound::AtMost, 1.1});
}

} // namespace
} // namespace zenthra

int main(int argc, char** argv)
{
    // Off screen the reference would be a window that is never shown, so the windows get a real X server.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QProcess::execute("xvfb-run", {"-a", "-s", "-screen 0 1280x1024x24", argv[0]});
    qputenv("QT_QPA_PLATFORM", "xcb");
    const zenthra::CSandbox sandbox;
    const QApplication application(argc, argv);
    const zenthra::CQtEventLoop eventLoop;
    zenthra::MeasureStartUp();
    zenthra::MeasureConnecting();
}
