#pragma once

namespace zenthra {

/// Gives a widget or an action the name by which tests and accessibility tools find it, and returns it.
template <class Object>
Object* WithName(const char* name, Object* object)
{
    object->setObjectName(name);
    return object;
}

/// A new widget with such a name.
template <class Widget, class... Arguments>
Widget* Named(const char* name, const Arguments&... arguments)
{
    return WithName(name, new Widget(arguments...));
}

} // namespace zenthra
