#include "engine/scene/scheduler.h"

#include "engine/scene/object.h"

#include <list>
#include <queue>

namespace vex {
namespace {

/// The clock sums rounded frame times, so a call due on a frame's boundary could otherwise slip to the next one.
constexpr double kTimeTolerance = 1e-6;

using Method = void (Component::*)();

/// A pending call. Its component cancels it on destruction, so a live entry's component is there to be called.
/// Aligned so that a ring reads it from one cache line.
struct alignas(32) Timer {
    Component* component = nullptr;
    Method method = nullptr;
    std::uint64_t serial = 0; ///< Zero while the entry is free.
};

/// When to look at a timer, with what a ring needs besides the timer itself. Cancelling frees the timer and leaves
/// its alarm to find a different serial there.
struct Alarm {
    double due;
    std::uint64_t serial;
    std::uint32_t timer;
    float period;

    bool operator>(const Alarm& other) const { return due != other.due ? due > other.due : serial > other.serial; }
};

struct RunningSequence {
    Sequence steps;
    SequenceId id;
    Ref<Component> component;
    bool isOver = false; ///< A sequence may stop itself, so it is only ever removed between passes.
};

std::vector<Timer> timers;
std::vector<std::uint32_t> freeTimers;
std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>> alarms;
std::vector<Alarm> ringing; ///< Kept between passes for its storage.
std::list<RunningSequence> sequences;
std::uint64_t lastSerial = 0;

bool IsLive(detail::TimerHandle handle)
{
    return handle.index < timers.size() && timers[handle.index].serial == handle.serial;
}

void FreeTimer(std::uint32_t timer)
{
    timers[timer] = {};
    freeTimers.push_back(timer);
}

std::uint32_t AddTimer(const Timer& timer)
{
    if (freeTimers.empty()) {
        timers.push_back(timer);
        return static_cast<std::uint32_t>(timers.size() - 1);
    }
    const std::uint32_t index = freeTimers.back();
    freeTimers.pop_back();
    timers[index] = timer;
    return index;
}

bool HasCome(const Wait& wait, Scheduler::Moment moment)
{
    using Moment = Scheduler::Moment;
    if (wait.kind == Wait::Kind::PhysicsStep)
        return moment == Moment::AfterPhysicsStep;
    if (wait.kind == Wait::Kind::EndOfFrame)
        return moment == Moment::EndOfFrame;
    if (moment != Moment::AfterFrameCallbacks)
        return false;
    if (wait.kind == Wait::Kind::GameSeconds)
        return engineClock.gameTime + kTimeTolerance >= wait.due;
    if (wait.kind == Wait::Kind::RealSeconds)
        return engineClock.realTime + kTimeTolerance >= wait.due;
    return wait.condition ? wait.condition() : static_cast<double>(FrameCount()) >= wait.due;
}

/// A fault in `step` ends the sequence, as does its returning false.
template <class Step>
void Continue(RunningSequence& running, Step step)
{
    bool goesOn = false;
    Guarded(running.component.Ptr(), [&] { goesOn = step(); });
    running.isOver |= !goesOn;
}

} // namespace

void Component::Schedule(Method method, float delay, float period)
{
    std::vector<detail::TimerHandle>& handles = place->timers;
    if (handles.size() == handles.capacity())
        std::erase_if(handles, [](detail::TimerHandle handle) { return !IsLive(handle); });
    const std::uint64_t serial = ++lastSerial;
    const detail::TimerHandle handle{AddTimer({this, method, serial}), serial};
    handles.push_back(handle);
    alarms.push({engineClock.gameTime + (delay > 0.0f ? delay : 0.0f), handle.serial, handle.index, period});
}

void Component::Unschedule(Method method)
{
    std::erase_if(place->timers, [method](detail::TimerHandle handle) {
        if (!IsLive(handle))
            return true;
        if (timers[handle.index].method != method)
            return false;
        FreeTimer(handle.index);
        return true;
    });
}

bool Component::IsScheduled(Method method) const
{
    return std::ranges::any_of(place->timers, [method](detail::TimerHandle handle) {
        return IsLive(handle) && timers[handle.index].method == method;
    });
}

void Component::CancelAll()
{
    for (const detail::TimerHandle handle : std::exchange(place->timers, {})) {
        if (IsLive(handle))
            FreeTimer(handle.index);
    }
}

SequenceId Component::Run(Sequence sequence)
{
    if (!Owner().IsActive())
        return SequenceId::None;
    place->hasSequences = true;
    sequences.push_back({std::move(sequence), SequenceId{++lastSerial}, this});
    RunningSequence& running = sequences.back();
    Continue(running, [&] { return running.steps.Advance(); });
    return running.id;
}

void Component::StopSequence(SequenceId sequence)
{
    for (RunningSequence& running : sequences)
        running.isOver |= running.id == sequence && running.component == this;
}

void Component::StopSequences()
{
    if (!std::exchange(place->hasSequences, false))
        return;
    for (RunningSequence& running : sequences)
        running.isOver |= running.component == this;
}

void Scheduler::RunTimers()
{
    if (TimeScale() == 0.0f)
        return;
    const double now = engineClock.gameTime;
    ringing.clear();
    for (; !alarms.empty() && alarms.top().due <= now + kTimeTolerance; alarms.pop())
        ringing.push_back(alarms.top());

    for (const Alarm& alarm : ringing) {
        const Timer timer = timers[alarm.timer];
        if (timer.serial != alarm.serial)
            continue;
        if (alarm.period == Component::kOnce)
            FreeTimer(alarm.timer);
        else
            alarms.push({std::max(alarm.due + alarm.period, now), alarm.serial, alarm.timer, alarm.period});
        Guarded(timer.component, [&] { (timer.component->*timer.method)(); });
    }
}

void Scheduler::ResumeSequences(Moment moment)
{
    sequences.remove_if([](const RunningSequence& running) { return running.isOver || !running.component; });
    auto next = sequences.begin();
    for (std::size_t left = sequences.size(); left > 0; --left, ++next) {
        RunningSequence& running = *next;
        if (!running.isOver)
            Continue(running, [&] { return !HasCome(running.steps.CurrentWait(), moment) || running.steps.Advance(); });
    }
}

void Scheduler::Reset()
{
    timers.clear();
    freeTimers.clear();
    alarms = {};
    sequences.clear();
}

} // namespace vex
