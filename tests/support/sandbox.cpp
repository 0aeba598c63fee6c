/*
 * Makes a uniquely named temporary folder, points the XDG variables into it and removes it at the
 * end. The variables stay set afterwards.
 */
#include "tests/support/sandbox.h"

#include "platform/com_ports.h"
#include "platform/folders.h"

#include <cstdlib>
#include <fstream>

namespace zenthra {

CSandbox::CSandbox()
{
    std::string name = std::filesystem::temp_directory_path() / "zenthra-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    m_folder = name;
    setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
    // Both folders are looked up only after the variables are set.
    std::filesystem::create_directories(ScratchFolder());
    std::filesystem::create_directories(PortFolder());
    std::ofstream(PortFolder() / "no-scan").flush();
}

CSandbox::~CSandbox()
{
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_folder, ignored);
}

std::filesystem::path ScratchFolder()
{
    return DataFolder().parent_path().parent_path() / "scratch";
}

} // namespace zenthra
