#pragma once

#include "engine/physics/contact.h"

#include <cstdint>
#include <utility>

namespace vex::physics {

struct Pair;

/// The contact and trigger events of a step. They are held until the step is over, because game code that hears of
/// them may change anything.
class Reports {
public:
    /// Notes an enter, a stay or an exit, if the pair's change amounts to one and anyone is listening.
    void Note(const Pair& pair, bool wasTouching);
    void Deliver();

private:
    struct Event {
        Callback callback;
        Contact contact; ///< As the first of the pair sees it.
        Ref<Body> ownBody;
        size_t firstPoint = 0;
        size_t pointCount = 0;
        std::pair<std::uint64_t, std::uint64_t> pair; ///< The serials of its two sides.
    };

    void Describe(const Pair& pair, Event& event);

    std::vector<Event> events;
    std::vector<ContactPoint> points;
};

} // namespace vex::physics
