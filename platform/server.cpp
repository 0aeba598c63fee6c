/*
 * Finds server classes through manifest files, loads their libraries and creates objects from
 * them. CreateObject() turns an identifier or a name into a predicate, the shared CManifests looks
 * for a manifest that matches, and CreateFrom() asks the library named there for a factory and
 * runs it. Registration runs the other way: RegisterServer() calls into the library, whose
 * exported function comes back to WriteManifests() with its table of classes. Both sides meet in
 * ServerFolder() and in the keys of the manifest.
 */
#include "platform/server.h"

#include "platform/entry_point.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/server_module.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace zenthra {
namespace {

namespace fs = std::filesystem;

/// Lines of "key=value". The library is named relative to the manifest, so an installation can be moved.
using Manifest = std::map<std::string, std::string>;

// The file is named after the class's ProgID, so registering the same ProgID again replaces its
// manifest instead of adding a second.
fs::path ManifestPath(const ClassEntry& entry)
{
    return ServerFolder() / (std::string(entry.progId) + ".manifest");
}

Manifest ReadManifest(const fs::path& path)
{
    Manifest manifest;
    std::istringstream lines(ReadFile(path).value_or(""));
    // A line is split at its first '=', so "Description=a=b" gives the value "a=b". A repeated key
    // keeps its last value, and a file that cannot be read gives an empty manifest.
    for (std::string key, value; std::getline(lines, key, '=') && std::getline(lines, value);)
        manifest[key] = value;
    return manifest;
}

// Calls an exported function that takes no arguments and returns its code. The code is passed on
// even when it is no failure, so kFalse from DllCanUnloadNow reaches the caller as a success that
// still differs from kOk.
Result CallEntryPoint(const fs::path& library, const char* name)
{
    ResultCode (*function)() = nullptr;
    // A relative path is taken from the current directory here, whereas the path in a manifest is
    // taken from the server folder.
    if (Result found = FindEntryPoint(fs::absolute(library), name, function); found.Failed())
        return found;
    Result result{function()};
    if (result.Failed())
        result.description = std::string(name) + " failed in " + library.string();
    return result;
}

using GetClassObject = ResultCode(const Guid&, ClassFactory&);

// The manifest is not const because operator[] inserts an empty value for a key that is absent.
Result CreateFrom(Manifest& manifest, std::shared_ptr<IDispatch>& object)
{
    GetClassObject* getClassObject = nullptr;
    // Joining the paths also copes with an absolute library path, which replaces the folder
    // altogether.
    Result found = FindEntryPoint(ServerFolder() / manifest["Library"], "DllGetClassObject", getClassObject);
    if (found.Failed())
        return found;

    ClassFactory create = nullptr;
    if (getClassObject(Guid::Parse(manifest["CLSID"]).value_or(Guid()), create) != kOk)
        return {kClassNotAvailable, "The server does not have the class."};
    // A constructor that throws a standard exception becomes a failed Result, so callers of
    // CreateObject() need to look in one place for the error.
    try {
        object = create();
    } catch (const std::exception& error) {
        return {kFail, error.what()};
    }
    return {};
}

/// The manifests of the server folder. Reading them takes longer than creating a small object, and a form
/// creates dozens at once, so they are read again only when the folder may have changed: a registration in
/// this process says so, one by another program changes the folder's time, and a folder changed so lately
/// that its time may not yet tell a further change is read every time.
class CManifests {
public:
    // Returns a copy of the first manifest that matches, so the caller can use it after the lock
    // is gone. The predicate runs while the mutex is held and must not call back into this object,
    // as the mutex is not recursive.
    template <class Predicate>
    std::optional<Manifest> Find(Predicate matches)
    {
        const std::scoped_lock lock(m_mutex);
        const fs::path folder = ServerFolder();
        std::error_code error;
        const fs::file_time_type stamp = fs::last_write_time(folder, error);
        // All four conditions must hold to reuse the list. The folder is compared too, because
        // ServerFolder() reads the environment anew on each call.
        const bool kept = m_settled && !error && folder == m_folder && stamp == m_stamp;
        // A folder whose time cannot be read passes the default time, which Read() takes as not
        // settled, so the next search reads again.
        if (!kept)
            Read(folder, error ? fs::file_time_type() : stamp);
        // A miss is final when the list was read just now; a miss in a kept list earns one more
        // reading.
        if (std::optional<Manifest> found = Search(matches); found || !kept)
            return found;
        // A class that is not there may have been registered since.
        Read(folder, stamp);
        return Search(matches);
    }

    // Leaves the list in place and merely marks it as stale; the next Find() reads the folder.
    void Forget()
    {
        const std::scoped_lock lock(m_mutex);
        m_settled = false;
    }

private:
    static constexpr std::chrono::seconds kSettling{2};

    // Expects the caller to hold the mutex, as Search() does.
    void Read(const fs::path& folder, fs::file_time_type stamp)
    {
        m_manifests.clear();
        for (const fs::path& path : ListFolder(folder)) {
            if (path.extension() == ".manifest")
                m_manifests.push_back(ReadManifest(path));
        }
        m_folder = folder;
        m_stamp = stamp;
        // With a folder changed at 12:00:00, a reading at 12:00:01 is not kept, since another
        // change could still bear the same time; a reading at 12:00:03 is.
        m_settled = stamp != fs::file_time_type() && fs::file_time_type::clock::now() - stamp > kSettling;
    }

    template <class Predicate>
    std::optional<Manifest> Search(Predicate matches) const
    {
        for (const Manifest& manifest : m_manifests) {
            if (matches(manifest))
                return manifest;
        }
        return std::nullopt;
    }

    std::mutex m_mutex;
    fs::path m_folder;
    fs::file_time_type m_stamp;
    bool m_settled = false;
    std::vector<Manifest> m_manifests;
};

// Built on first use, which the language makes safe for several threads at once, and shared by
// creation and registration in this process.
CManifests& Manifests()
{
    static CManifests manifests;
    return manifests;
}

// The view points into the manifest and must not outlive it. A missing key gives an empty view
// and, unlike operator[], adds nothing.
std::string_view ValueOf(const Manifest& manifest, const std::string& key)
{
    const auto found = manifest.find(key);
    return found == manifest.end() ? std::string_view() : std::string_view(found->second);
}

template <class Predicate>
Result CreateRegistered(Predicate matches, std::shared_ptr<IDispatch>& object)
{
    // Cleared first, so that after a failure the caller does not go on with an object from an
    // earlier call.
    object.reset();
    if (std::optional<Manifest> manifest = Manifests().Find(matches))
        return CreateFrom(*manifest, object);
    return {kClassNotRegistered, "Class not registered."};
}

} // namespace

fs::path ServerFolder()
{
    const char* chosen = std::getenv("ZENTHRA_SERVERS");
    return chosen && *chosen ? fs::path(chosen) : LibraryFolder() / "zenthra-servers";
}

Result CreateObject(const Guid& classId, std::shared_ptr<IDispatch>& object)
{
    // A CLSID that does not parse gives an empty optional, which equals no identifier, so a
    // damaged manifest is passed over.
    return CreateRegistered(
        [&](const Manifest& manifest) { return Guid::Parse(ValueOf(manifest, "CLSID")) == classId; }, object);
}

Result CreateObject(std::string_view progId, std::shared_ptr<IDispatch>& object)
{
    return CreateRegistered(
        [&](const Manifest& manifest) {
            // Either name will do: "Lib.Thing.1" and "Lib.Thing" find the same manifest. If
            // several versions share the second name, the first manifest in the list wins.
            return ValueOf(manifest, "ProgID") == progId ||
                   ValueOf(manifest, "VersionIndependentProgID") == progId;
        },
        object);
}

Result RegisterServer(const fs::path& library)
{
    return CallEntryPoint(library, "DllRegisterServer");
}

Result UnregisterServer(const fs::path& library)
{
    return CallEntryPoint(library, "DllUnregisterServer");
}

Result CanUnloadServer(const fs::path& library)
{
    return CallEntryPoint(library, "DllCanUnloadNow");
}

// Leaves the factory untouched when the class is not in the table, so the code has to be checked
// before the factory is used.
ResultCode detail::FindClassFactory(std::span<const ClassEntry> classes, const Guid& classId,
                                    ClassFactory& factory)
{
    for (const ClassEntry& entry : classes) {
        if (entry.classId == classId) {
            factory = entry.create;
            return kOk;
        }
    }
    return kClassNotAvailable;
}

ResultCode detail::WriteManifests(std::span<const ClassEntry> classes)
{
    Manifests().Forget();
    std::error_code error;
    fs::create_directories(ServerFolder(), error);
    // The table is part of the server, so its address serves to find the server's library. For
    // /opt/lib/thing.so and the folder /opt/lib/zenthra-servers the manifest gets "../thing.so".
    const fs::path library = fs::proximate(ModulePath(classes.data()), ServerFolder(), error);

    for (const ClassEntry& entry : classes) {
        std::ostringstream text;
        text << "CLSID=" << entry.classId.ToString() << "\nProgID=" << entry.progId
             << "\nVersionIndependentProgID=" << entry.versionIndependentProgId
             << "\nDescription=" << entry.description << "\nLibrary=" << library.string() << '\n';
        // Stops at the first failure and leaves the manifests already written in place.
        if (error || !ReplaceFile(ManifestPath(entry), text.str()))
            return kFail;
    }
    return kOk;
}

ResultCode detail::RemoveManifests(std::span<const ClassEntry> classes)
{
    Manifests().Forget();
    for (const ClassEntry& entry : classes) {
        std::error_code error;
        // Removing a file that does not exist is no error, so a server can be unregistered twice.
        fs::remove(ManifestPath(entry), error);
        if (error)
            return kFail;
    }
    return kOk;
}

} // namespace zenthra
