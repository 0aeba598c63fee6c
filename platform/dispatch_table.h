/*
 * Turns member function pointers into table entries that can be called with variants. Method, Get
 * and Put each instantiate a Marshaller whose static Call fits the entry's function pointer, and
 * InvokeByTable picks the entry by number and kind. Call checks the count, converts the arguments
 * into typed storage, calls the member and writes the out-arguments back.
 */
#pragma once

// Gives an interface its Invoke() from a table of member pointers:
//
//     constexpr DispatchEntry<IThing> kMembers[] = {
//         Method<&IThing::Open>(1),
//         Get<&IThing::get_Speed>(2), Put<&IThing::put_Speed>(2),
//     };
//
// Parameters taken by non-const reference are out-arguments; the last one of a get is its value.

#include "platform/dispatch.h"

#include <string_view>
#include <tuple>
#include <utility>

namespace zenthra {

template <class Interface>
struct DispatchEntry {
    DispId id;
    InvokeKind kind;
    Result (*call)(Interface&, std::span<Variant>, Variant*);
};

namespace detail {

/// What holds an argument during a call.
template <class T>
struct Storage {
    using Type = T;
};
// A view owns nothing, so the converted text is kept in a string for as long as the call lasts.
template <>
struct Storage<std::string_view> {
    using Type = std::string;
};
template <class T>
struct Storage<std::span<const T>> {
    using Type = std::vector<T>;
};

// True for double&, false for double, const double& and std::string_view.
template <class Parameter>
constexpr bool kIsOut =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

template <class Parameter, class T>
bool LoadArgument(std::span<Variant> arguments, std::size_t index, T& stored)
{
    // The count check lets this happen only for the last parameter of a get, which has no argument
    // and starts out value-initialised.
    if (index == arguments.size())
        return true;
    // A member may leave an out-argument untouched, so it starts as what the caller put there.
    std::optional<T> value = VariantAs<T>(arguments[index]);
    if (value)
        stored = std::move(*value);
    // An empty variant is accepted for an out-argument, which then keeps its initial value; an
    // in-argument must convert.
    return value || (kIsOut<Parameter> && std::holds_alternative<std::monostate>(arguments[index]));
}

template <class Parameter, class T>
void StoreArgument(std::span<Variant> arguments, std::size_t index, Variant* result, T& stored)
{
    if constexpr (kIsOut<Parameter>) {
        // The value of a get has no argument slot and goes to the result. If the caller passed no
        // result, it is dropped.
        if (Variant* target = index < arguments.size() ? &arguments[index] : result)
            *target = ToVariant(std::move(stored));
    }
}

// Only the specialization below is defined, so a member that does not return Result fails to
// compile.
template <auto kMember, InvokeKind kKind, class = decltype(kMember)>
struct Marshaller;

template <auto kMember, InvokeKind kKind, class Interface, class... Parameters>
struct Marshaller<kMember, kKind, Result (Interface::*)(Parameters...)> {
    static constexpr DispatchEntry<Interface> Entry(DispId id) { return {id, kKind, &Call}; }

    static Result Call(Interface& object, std::span<Variant> arguments, Variant* result)
    {
        // The value of a get is not counted among the arguments: a get with an index and a value
        // has two parameters and takes one argument.
        if (arguments.size() + (kKind == InvokeKind::Get ? 1 : 0) != sizeof...(Parameters))
            return {kBadParamCount, "Invalid number of parameters."};
        return CallWith(object, arguments, result, std::index_sequence_for<Parameters...>());
    }

    template <std::size_t... kIndex>
    static Result CallWith(Interface& object, [[maybe_unused]] std::span<Variant> arguments,
                           [[maybe_unused]] Variant* result, std::index_sequence<kIndex...>)
    {
        [[maybe_unused]] std::tuple<typename Storage<std::remove_cvref_t<Parameters>>::Type...> stored{};
        // The member is called only when every argument has been converted; the first failure ends
        // the conversion.
        if (!(LoadArgument<Parameters>(arguments, kIndex, std::get<kIndex>(stored)) && ...))
            return {kTypeMismatch, "Type mismatch."};
        Result outcome = (object.*kMember)(std::get<kIndex>(stored)...);
        // After a failed call the caller's arguments and result stay as they were.
        if (outcome.Succeeded())
            (StoreArgument<Parameters>(arguments, kIndex, result, std::get<kIndex>(stored)), ...);
        return outcome;
    }
};

} // namespace detail

template <auto kMember>
constexpr auto Method(DispId id)
{
    return detail::Marshaller<kMember, InvokeKind::Method>::Entry(id);
}

template <auto kMember>
constexpr auto Get(DispId id)
{
    return detail::Marshaller<kMember, InvokeKind::Get>::Entry(id);
}

template <auto kMember>
constexpr auto Put(DispId id)
{
    return detail::Marshaller<kMember, InvokeKind::Put>::Entry(id);
}

// The type_identity keeps the table out of deduction, so Interface comes from the object alone and
// a plain array converts to the span.
template <class Interface>
Result InvokeByTable(Interface& object, std::span<const DispatchEntry<std::type_identity_t<Interface>>> table,
                     DispId id, InvokeKind kind, std::span<Variant> arguments, Variant* result)
{
    for (const DispatchEntry<Interface>& entry : table) {
        // A property's get and put share a number, so the kind must match too. Reading a member
        // that has only a put entry gives \"Member not found.\"
        if (entry.id == id && entry.kind == kind)
            return entry.call(object, arguments, result);
    }
    return {kMemberNotFound, "Member not found."};
}

} // namespace zenthra
