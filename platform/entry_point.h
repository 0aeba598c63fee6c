#pragma once

// Functions of libraries that are loaded at run time. Any thread may call these.

#include "platform/result.h"

#include <filesystem>

namespace zenthra {

/// The function `name` of a shared library, which is loaded at the first call and then stays loaded: its code
/// may still be on a stack, or in a control block, after the last call. What is found is remembered, so that
/// the loader does not look for it again among all the loaded libraries. A library that cannot be loaded, or
/// that lacks the function, fails with the loader's reason.
Result FindEntryPoint(const std::filesystem::path& library, const char* name, void*& entry);

template <class Function>
Result FindEntryPoint(const std::filesystem::path& library, const char* name, Function*& function)
{
    void* entry = nullptr;
    Result result = FindEntryPoint(library, name, entry);
    function = reinterpret_cast<Function*>(entry);
    return result;
}

} // namespace zenthra
