#pragma once

// The client's side of loadable servers. Any thread may call these functions.

#include "platform/dispatch.h"
#include "platform/guid.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace zenthra {

/// Where the servers' manifests lie: $ZENTHRA_SERVERS, or else "zenthra-servers" beside the libraries.
std::filesystem::path ServerFolder();

/// Loads the server that is registered for a class and creates one object of it.
Result CreateObject(const Guid& classId, std::shared_ptr<IDispatch>& object);
Result CreateObject(std::string_view progId, std::shared_ptr<IDispatch>& object);

/// As CreateObject(), for one interface of the object.
template <class Interface, class Name>
Result CreateInstance(const Name& classIdOrProgId, std::shared_ptr<Interface>& instance)
{
    std::shared_ptr<IDispatch> object;
    Result result = CreateObject(classIdOrProgId, object);
    instance = std::dynamic_pointer_cast<Interface>(object);
    if (result.Succeeded() && !instance)
        return {kNoInterface, "No such interface supported."};
    return result;
}

/// Call DllRegisterServer, DllUnregisterServer and DllCanUnloadNow of a library.
Result RegisterServer(const std::filesystem::path& library);
Result UnregisterServer(const std::filesystem::path& library);
Result CanUnloadServer(const std::filesystem::path& library);

} // namespace zenthra
