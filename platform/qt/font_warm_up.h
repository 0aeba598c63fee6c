#pragma once

// Reading the machine's fonts is the longest step of a start, and the windows need it only once they measure
// their first text. Qt's font database may be used from any thread, so a thread of its own reads it while the
// program goes on building its windows; whoever needs a font first waits until it is read.

#include <thread>

namespace zenthra {

/// Made right after the application object, and kept until the program ends.
class CFontWarmUp {
public:
    CFontWarmUp();

private:
    std::jthread m_reader;
};

} // namespace zenthra
