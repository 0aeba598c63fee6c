#pragma once

// How Ombrix's code is entered from the event loop. Every pause and every exchange pumps, so any command can
// arrive inside any handler. A handler that is entered through here
//
//  - ends in a message box when it throws, and
//  - keeps its owner alive: the frame puts off replacing a view, and closing, until it has returned.
//
// The owner is the view or dialog whose code runs, or any child of it. GUI thread only.

#include <QObject>

#include <functional>
#include <type_traits>

namespace zenthra {

/// For code that is entered by other means than a signal: an event override, a posted message, a sink.
void RunHandler(const QObject* owner, const std::function<void()>& handler);

/// Whether a handler of this object, or of one of its children, is on the stack.
bool IsHandlerRunning(const QObject& owner);
bool IsAnyHandlerRunning();

namespace detail {

/// Qt marks the signals that only it may emit with a last argument, an empty structure that slots never see.
template <class... Arguments>
inline constexpr bool kHasPrivateMark = (std::is_empty_v<Arguments> || ...);

template <class Owner, class Handler, class... Arguments>
void CallHandler([[maybe_unused]] Owner* owner, const Handler& handler,
                 [[maybe_unused]] const Arguments&... arguments)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        CallHandler(owner, std::bind_front(handler, owner), arguments...);
    } else if constexpr (std::is_invocable_v<const Handler&, const Arguments&...>) {
        handler(arguments...);
    } else {
        handler();
    }
}

} // namespace detail

/// A function that runs a lambda or a member of the owner through RunHandler(). It passes its arguments on
/// when the handler takes all of them, and else none.
template <class Owner, class Handler>
auto Guarded(Owner* owner, Handler handler)
{
    return [owner, handler](const auto&... arguments) {
        RunHandler(owner, [&] { detail::CallHandler(owner, handler, arguments...); });
    };
}

/// QObject::connect() for handlers: Connect(button, &QPushButton::clicked, this, &CView::OnApply).
template <class Sender, class Source, class... Arguments, class Owner, class Handler>
QMetaObject::Connection Connect(const Sender* sender, void (Source::*signal)(Arguments...), Owner* owner,
                                Handler handler)
{
    const auto guarded = Guarded(owner, std::move(handler));
    if constexpr (detail::kHasPrivateMark<Arguments...>)
        return QObject::connect(sender, signal, owner, [guarded] { guarded(); });
    else
        return QObject::connect(sender, signal, owner,
                                [guarded](Arguments... arguments) { guarded(arguments...); });
}

} // namespace zenthra
