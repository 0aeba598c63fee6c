#pragma once

#include "platform/qt/event_loop.h"
#include "tests/support/sandbox.h"

#include <QApplication>

namespace zenthra {

/// The main() of a benchmark that is written on one of Ombrix's fixtures: no display, and a profile of its
/// own.
template <class Benchmark>
void RunOffscreen(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const CQtEventLoop eventLoop;
    const CSandbox sandbox;
    Benchmark().TestBody();
}

} // namespace zenthra
