/*
 * Gives a server library the table type, the object factory and the exported functions by which
 * clients reach it. ZENTHRA_EXPORT_SERVER defines four C functions that hand the server's table to
 * the functions in detail, or read the count of live objects. Create() is the factory that a table
 * entry points to, and it keeps that count. A client thus gets from DllGetClassObject to a
 * factory, and from the factory to a counted object.
 */
#pragma once

// The server's side of loadable servers. One source file of a server lists its classes and exports them:
//
//     constexpr ClassEntry kClasses[] = {{CLSID_Thing, "Lib.Thing.1", "Lib.Thing", "Thing Class",
//     &Create<CThing>}}; ZENTHRA_EXPORT_SERVER(kClasses)

#include "platform/dispatch.h"
#include "platform/guid.h"

#include <atomic>
#include <memory>
#include <span>
#include <string_view>

namespace zenthra {

using ClassFactory = std::shared_ptr<IDispatch> (*)();

// One class of a server. The names are views, so the text behind them must live as long as the
// table; string literals do.
struct ClassEntry {
    Guid classId;
    // Also the stem of the manifest's file name, so it must differ between classes and be fit for
    // a file name.
    std::string_view progId;
    std::string_view versionIndependentProgId;
    std::string_view description;
    // Takes no arguments and reports failure by throwing, which the client's side turns into a
    // Result.
    ClassFactory create;
};

namespace detail {

/// Hidden, so that each server counts its own.
[[gnu::visibility("hidden")]] inline std::atomic<int> g_liveObjects{0};

// Answers kOk and sets the factory, or answers kClassNotAvailable.
ResultCode FindClassFactory(std::span<const ClassEntry> classes, const Guid& classId, ClassFactory& factory);
ResultCode WriteManifests(std::span<const ClassEntry> classes);
ResultCode RemoveManifests(std::span<const ClassEntry> classes);

} // namespace detail

// Makes an object whose last owner, wherever it is, runs the deleter below and so the code of this
// library.
template <class Object>
std::shared_ptr<IDispatch> Create()
{
    auto* created = new Object;
    // Counted after construction, so a constructor that throws leaves the count as it was.
    ++detail::g_liveObjects;
    // If the shared_ptr cannot allocate its bookkeeping, it calls the deleter itself, and the
    // count still balances. The count falls after the delete, so the library does not report
    // itself idle while a destructor is running.
    return std::shared_ptr<Object>(created, [](Object* object) {
        delete object;
        --detail::g_liveObjects;
    });
}

} // namespace zenthra

// C linkage keeps the plain name by which the client looks the function up, and default visibility
// exports it even where the build hides symbols.
#define ZENTHRA_EXPORT extern "C" [[gnu::visibility("default")]]

// Expands to function definitions, so a library can use it once, in a source file. The argument
// must convert to a span of ClassEntry, as a constexpr array does. While two objects live,
// DllCanUnloadNow answers kFalse; when both are gone, it answers kOk.
#define ZENTHRA_EXPORT_SERVER(classes)                                                                       \
    ZENTHRA_EXPORT zenthra::ResultCode DllCanUnloadNow()                                                     \
    {                                                                                                        \
        return zenthra::detail::g_liveObjects == 0 ? zenthra::kOk : zenthra::kFalse;                         \
    }                                                                                                        \
    ZENTHRA_EXPORT zenthra::ResultCode DllGetClassObject(const zenthra::Guid& classId,                       \
                                                         zenthra::ClassFactory& factory)                     \
    {                                                                                                        \
        return zenthra::detail::FindClassFactory(classes, classId, factory);                                 \
    }                                                                                                        \
    ZENTHRA_EXPORT zenthra::ResultCode DllRegisterServer()                                                   \
    {                                                                                                        \
        return zenthra::detail::WriteManifests(classes);                                                     \
    }                                                                                                        \
    ZENTHRA_EXPORT zenthra::ResultCode DllUnregisterServer()                                                 \
    {                                                                                                        \
        return zenthra::detail::RemoveManifests(classes);                                                    \
    }
