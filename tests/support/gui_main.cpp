#include "platform/qt/event_loop.h"
#include "tests/support/testing.h"

#include <QApplication>

/// The font and desktop libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libcups\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // No display is needed. To watch a test, pass "-platform xcb".
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const zenthra::CQtEventLoop eventLoop;
    return zenthra::RunSandboxedTests();
}
