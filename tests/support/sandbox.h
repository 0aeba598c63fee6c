#pragma once

#include <filesystem>

namespace zenthra {

/// Gives the process, and those it starts, an empty profile, data folder and port table for as long as it
/// lives. The machine's real ports stay out of the table, so that no test can reach a real motor.
class CSandbox {
public:
    CSandbox();
    CSandbox(const CSandbox&) = delete;
    CSandbox& operator=(const CSandbox&) = delete;
    ~CSandbox();

private:
    std::filesystem::path m_folder;
};

/// A folder of the present sandbox for the test's own files.
std::filesystem::path ScratchFolder();

} // namespace zenthra
