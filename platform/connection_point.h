#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace zenthra {

/// The sinks of one source of events. It belongs to the thread of its object. While an event is firing a
/// sink may connect and disconnect sinks, itself included, and may destroy the source.
template <class Sink>
class CConnectionPoint {
public:
    CConnectionPoint() = default;
    CConnectionPoint(const CConnectionPoint&) = delete;
    CConnectionPoint& operator=(const CConnectionPoint&) = delete;
    ~CConnectionPoint() { UnadviseAll(); }

    /// Connects a sink, which must be disconnected before it is destroyed.
    void Advise(Sink& sink)
    {
        Replace([&](Slots& sinks) { sinks.push_back(std::make_shared<Sink*>(&sink)); });
    }

    void Unadvise(Sink& sink)
    {
        for (const Slot& slot : *m_slots) {
            if (*slot == &sink)
                *slot = nullptr;
        }
        Replace([](Slots& sinks) { std::erase_if(sinks, [](const Slot& slot) { return !*slot; }); });
    }

    void UnadviseAll()
    {
        for (const Slot& slot : *m_slots)
            *slot = nullptr;
        m_slots = std::make_shared<const Slots>();
    }

    /// Calls `visit` with every sink that was connected when the event began and still is.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        const std::shared_ptr<const Slots> sinks = m_slots;
        for (const Slot& slot : *sinks) {
            if (Sink* sink = *slot)
                visit(*sink);
        }
    }

    template <class Event, class... Arguments>
    void Fire(Event event, Arguments... arguments) const
    {
        ForEach([&](Sink& sink) { (sink.*event)(arguments...); });
    }

private:
    using Slot = std::shared_ptr<Sink*>;
    using Slots = std::vector<Slot>;

    // The list is copied when it changes, which is rare, so that firing copies nothing.
    template <class Change>
    void Replace(Change change)
    {
        Slots sinks = *m_slots;
        change(sinks);
        m_slots = std::make_shared<const Slots>(std::move(sinks));
    }

    std::shared_ptr<const Slots> m_slots = std::make_shared<const Slots>();
};

} // namespace zenthra
