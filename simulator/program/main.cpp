#include "platform/folders.h"
#include "simulator/program/options.h"
#include "simulator/rig.h"
#include "simulator/web/web_database.h"

#include <csignal>
#include <iostream>
#include <map>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zenthra::sim {
namespace {

namespace fs = std::filesystem;

using Variables = std::map<std::string, std::string>;

fs::path SiteFolder()
{
    return ShippedFolder().parent_path() / "zenthra-sim";
}

/// Files that are there already stay, since the user may have changed them.
void CopySiteData()
{
    const fs::path site = SiteFolder();
    if (!fs::exists(site))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site)) {
        if (entry.is_regular_file())
            fs::copy_file(entry, DataPath(entry.path().lexically_relative(site).string()),
                          fs::copy_options::skip_existing);
    }
}

/// To be called before there is a second thread, so that all of them leave these signals to sigwait().
sigset_t BlockSignals()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGCHLD})
        sigaddset(&blocked, signal);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    return blocked;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(std::vector<std::string> command, const Variables& variables)
{
    std::vector<std::string> environment;
    for (const auto& [name, value] : variables)
        environment.push_back(name + '=' + value);
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string entry = *inherited;
        if (!variables.contains(entry.substr(0, entry.find('='))))
            environment.push_back(entry);
    }

    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int error = posix_spawnp(&child, command.front().c_str(), nullptr, &attributes,
                                   PointersTo(command).data(), PointersTo(environment).data());
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
    return child;
}

/// A request to end goes to the child, if there is one: it may still have to stop the motors.
int ServeUntilEnd(CRig& rig, const sigset_t& blocked, std::optional<pid_t> child)
{
    constexpr int kEndedBySignal = 128;
    for (int signal = 0, status = 0; sigwait(&blocked, &signal) == 0;) {
        if (signal == SIGUSR1)
            rig.PowerCycle();
        else if (signal != SIGCHLD && !child)
            break;
        else if (signal != SIGCHLD)
            kill(*child, signal);
        else if (child && waitpid(*child, &status, WNOHANG) == *child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
    }
    return EXIT_SUCCESS;
}

int Simulate(const Options& options)
{
    if (options.copiesSite)
        CopySiteData();

    const sigset_t blocked = BlockSignals();
    CRig rig(options.rig);
    Variables variables{{"ZENTHRA_SIM_COM", std::to_string(rig.ComPort())}};
    std::cout << options.rig.motors << " simulated motor(s) on COM" << rig.ComPort();
    if (options.rig.deviceServer) {
        variables["ZENTHRA_SIM_TCP"] = std::to_string(rig.TcpPort());
        std::cout << " and at " << rig.TcpSetting();
    }
    std::optional<CWebDatabase> database;
    if (options.webPort) {
        database.emplace(*options.webPort).LoadFiles(SiteFolder() / "KFile");
        variables["ZENTHRA_SIM_WEB"] = database->Url();
        std::cout << ", web database at " << database->Url();
    }
    std::cout << std::endl;

    std::optional<pid_t> child;
    if (!options.command.empty())
        child = Spawn(options.command, variables);
    return ServeUntilEnd(rig, blocked, child);
}

} // namespace
} // namespace zenthra::sim

int main(int argc, char** argv)
{
    using namespace zenthra::sim;
    try {
        const Options options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.wantsHelp)
            return Simulate(options);
        std::cout << Usage();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zenthra-sim: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
