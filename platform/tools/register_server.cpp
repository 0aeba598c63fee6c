// Registers or unregisters one of the suite's servers.

#include "platform/server.h"

#include <iostream>

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only when it exists. With "-u" the library is
    // argv[2]; "-u" alone counts as a library name.
    const bool unregister = argc == 3 && std::string_view(argv[1]) == "-u";
    if (argc != 2 && !unregister) {
        std::cerr << "usage: zenthra-register [-u] LIBRARY\n";
        return 2;
    }
    const zenthra::Result result =
        unregister ? zenthra::UnregisterServer(argv[2]) : zenthra::RegisterServer(argv[1]);
    if (result.Failed())
        std::cerr << "zenthra-register: " << result.description << '\n';
    return result.Failed() ? 1 : 0;
}
