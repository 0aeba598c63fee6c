/*
 * Looks a function up through the dynamic loader and keeps each success in a process-wide map,
 * under one lock that is also held during the load, so that two threads never load at once here.
 */
#include "platform/entry_point.h"

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace zenthra {

Result FindEntryPoint(const std::filesystem::path& library, const char* name, void*& entry)
{
    static std::mutex mutex;
    static std::map<std::pair<std::filesystem::path, std::string>, void*> found;
    const std::scoped_lock lock(mutex);
    auto key = std::make_pair(library, std::string(name));
    if (const auto known = found.find(key); known != found.end()) {
        entry = known->second;
        return {};
    }
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    entry = module ? dlsym(module, name) : nullptr;
    // A failure is not stored, so the next call asks the loader again.
    if (!entry) {
        const char* reason = dlerror();
        return {kLibraryNotFound, reason ? reason : library.string()};
    }
    found.emplace(std::move(key), entry);
    return {};
}

} // namespace zenthra
