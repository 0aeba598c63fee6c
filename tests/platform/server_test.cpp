/*
 * Loads the translator library as a server, and exercises the dispatch table and the connection
 * point on small local types. Registration decides which classes can be created, and
 * ZENTHRA_SERVERS names the folder it is kept in. Failures are told by result codes, so the tests
 * compare the code itself and not just success.
 */
#include "platform/server.h"

#include "interfaces/ztl_script.h"
#include "platform/connection_point.h"
#include "platform/dispatch_table.h"
#include "platform/folders.h"
#include "tests/support/testing.h"

namespace zenthra {
namespace {

const std::filesystem::path kTranslatorLibrary = LibraryFolder() / "libZTLScript1.so";

TEST(Server, IsLoadedByClassOrProgIdAndCalledDirectlyOrByNumber)
{
    std::shared_ptr<IZTLScript> direct;
    ASSERT_TRUE(IsOk(CreateInstance(CLSID_ZTLScript, direct)));
    std::string ztl;
    ASSERT_TRUE(IsOk(direct->m_Script2ZTL("Stop(3)", ztl)));
    EXPECT_EQ(ztl, "].3\r\n");

    for (const char* progId : {"ZTLScript1.ZTLScript.1", "ZTLScript1.ZTLScript"}) {
        std::shared_ptr<IDispatch> object;
        ASSERT_TRUE(IsOk(CreateObject(progId, object)));
        // The empty second argument is the slot for the out parameter; the translation is read
        // back from it.
        Variant arguments[] = {std::string("Stop(3)"), {}};
        ASSERT_TRUE(IsOk(object->Invoke(1, InvokeKind::Method, arguments, nullptr)));
        EXPECT_EQ(arguments[1], Variant(ztl));
        EXPECT_EQ(object->Invoke(2, InvokeKind::Method, arguments, nullptr).code, kMemberNotFound);
    }

    // The objects of the loop are gone by now, so direct alone keeps the library in use.
    EXPECT_EQ(CanUnloadServer(kTranslatorLibrary).code, kFalse);
    direct.reset();
    EXPECT_EQ(CanUnloadServer(kTranslatorLibrary).code, kOk);
}

TEST(Server, WhatIsUnregisteredOrMissingIsAnError)
{
    namespace fs = std::filesystem;
    const fs::path copy = ScratchFolder() / "libCopy.so";
    fs::copy_file(kTranslatorLibrary, copy);
    // The folder lies two levels below the copy's at first and one after the move, so a path
    // relative to it no longer fits.
    setenv("ZENTHRA_SERVERS", (ScratchFolder() / "before" / "servers").c_str(), 1);

    std::shared_ptr<IDispatch> object;
    EXPECT_EQ(CreateObject(CLSID_ZTLScript, object).code, kClassNotRegistered);
    EXPECT_TRUE(IsOk(RegisterServer(copy)));
    EXPECT_TRUE(IsOk(CreateObject(CLSID_ZTLScript, object)));
    EXPECT_EQ(CreateObject(Guid(), object).code, kClassNotRegistered);

    // From its new place the manifest leads to no library.
    fs::rename(ServerFolder(), ScratchFolder() / "servers");
    setenv("ZENTHRA_SERVERS", (ScratchFolder() / "servers").c_str(), 1);
    EXPECT_EQ(CreateObject(CLSID_ZTLScript, object).code, kLibraryNotFound);
    // The earlier success had filled object; a failed creation has to leave it empty.
    EXPECT_FALSE(object);

    EXPECT_TRUE(IsOk(UnregisterServer(copy)));
    EXPECT_EQ(CreateObject(CLSID_ZTLScript, object).code, kClassNotRegistered);
    unsetenv("ZENTHRA_SERVERS");
}

struct Gauge {
    Result get_Value(std::int32_t index, double& value)
    {
        value = index * m_scale;
        return {};
    }
    Result put_Scale(std::int16_t scale)
    {
        m_scale = scale;
        return {};
    }
    Result Idle(std::int32_t& /*untouched*/) { return {}; }

    Result Call(DispId id, InvokeKind kind, std::vector<Variant> arguments)
    {
        // Id 1 names two members, told apart by the kind of call.
        static constexpr DispatchEntry<Gauge> kMembers[] = {
            Get<&Gauge::get_Value>(1), Put<&Gauge::put_Scale>(1), Method<&Gauge::Idle>(2)};
        // Kept in a member, since a call may write to its arguments and the tests look at them
        // afterwards.
        m_arguments = std::move(arguments);
        return InvokeByTable(*this, kMembers, id, kind, m_arguments, &m_result);
    }

    double m_scale = 1;
    std::vector<Variant> m_arguments;
    Variant m_result;
};

TEST(Dispatch, ConvertsWhatFitsAndRefusesTheRest)
{
    Gauge gauge;
    EXPECT_TRUE(IsOk(gauge.Call(1, InvokeKind::Put, {3.0})));
    // Above 32767, the most an int16 scale can hold.
    EXPECT_EQ(gauge.Call(1, InvokeKind::Put, {40000}).code, kTypeMismatch);
    EXPECT_EQ(gauge.Call(1, InvokeKind::Put, {std::nan("")}).code, kTypeMismatch);
    EXPECT_EQ(gauge.Call(1, InvokeKind::Put, {std::string("4")}).code, kTypeMismatch);
    EXPECT_EQ(gauge.Call(1, InvokeKind::Get, {}).code, kBadParamCount);
    EXPECT_TRUE(IsOk(gauge.Call(1, InvokeKind::Get, {std::int16_t{5}})));
    // 5 * 3: the scale is still the one from the first Put, so the refused ones changed nothing.
    EXPECT_EQ(gauge.m_result, Variant(15.0));
    EXPECT_TRUE(IsOk(gauge.Call(2, InvokeKind::Method, {77})));
    EXPECT_EQ(gauge.m_arguments[0], Variant(77));
}

TEST(ConnectionPoint, SinksMayChangeTheListOrDestroyItWhileItFires)
{
    struct Sink {
        void OnEvent() { ++calls, action(); }
        std::function<void()> action = [] {};
        int calls = 0;
    } first, second, third;
    auto point = std::make_unique<CConnectionPoint<Sink>>();
    point->Advise(first);
    point->Advise(second);

    // Neither the sink removed nor the one added during a round is called in it.
    first.action = [&] { point->Unadvise(second), point->Advise(third); };
    point->Fire(&Sink::OnEvent);
    // The list is destroyed under the running Fire, which must not go on to third, advised in the
    // round before.
    first.action = [&] { point.reset(); };
    point->Fire(&Sink::OnEvent);
    EXPECT_EQ(std::tuple(first.calls, second.calls, third.calls), std::tuple(2, 0, 0));
}

} // namespace
} // namespace zenthra
