/*
 * Steps coroutines that may be waiting for other coroutines. Each promise owns the sequence it
 * awaits, which forms a chain; Advance resumes the innermost link, and CurrentWait reads that
 * link's wait, since it holds up the whole chain.
 */
#include "engine/scene/sequence.h"

#include "engine/base/time.h"

namespace vex {
namespace {

/// True while the coroutine has more steps.
bool Resume(Sequence::Handle handle)
{
    if (Sequence::Handle& inner = handle.promise().inner) {
        if (Resume(inner))
            return true;
        // A finished inner sequence is destroyed and the outer one goes on in the same call, with
        // no extra wait between them.
        std::exchange(inner, {}).destroy();
    }
    handle.resume();
    return !handle.done();
}

} // namespace

Sequence::promise_type::~promise_type()
{
    if (inner)
        inner.destroy();
}

Sequence::Suspension Sequence::promise_type::await_transform(Wait next)
{
    wait = std::move(next);
    return {wait.condition && wait.condition()};
}

Sequence::Suspension Sequence::promise_type::await_transform(Sequence next)
{
    // The inner sequence starts at once. If it ends without waiting, the outer one does not
    // suspend; otherwise its handle is taken over, or the destructor of next would destroy it.
    if (!next.Advance())
        return {true};
    inner = std::exchange(next.handle, {});
    return {false};
}

Sequence::~Sequence()
{
    if (handle)
        handle.destroy();
}

bool Sequence::Advance()
{
    return Resume(handle);
}

const Wait& Sequence::CurrentWait() const
{
    Handle innermost = handle;
    while (innermost.promise().inner)
        innermost = innermost.promise().inner;
    return innermost.promise().wait;
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::GameSeconds, engineClock.gameTime + seconds};
}
Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, engineClock.realTime + seconds};
}
Wait NextFrame()
{
    return {Wait::Kind::Frame, static_cast<double>(FrameCount() + 1)};
}
Wait NextPhysicsStep()
{
    return {Wait::Kind::PhysicsStep};
}
Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}
Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Frame, 0.0, std::move(condition)};
}

} // namespace vex
