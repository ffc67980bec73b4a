#include "engine/scene/scheduler.h"

#include "engine/scene/object.h"

#include <list>
#include <queue>

namespace vex {
namespace {

/// The clock sums rounded frame times, so a call due on a frame's boundary could otherwise slip to the next one.
constexpr double kTimeTolerance = 1e-6;

/// When to look at a timer. Cancelling removes the timer and leaves its alarm to find nothing.
struct Alarm {
    double due;
    std::uint64_t serial;
    Ref<Component> component;

    bool operator>(const Alarm& other) const { return due != other.due ? due > other.due : serial > other.serial; }
};

struct RunningSequence {
    Sequence steps;
    SequenceId id;
    Ref<Component> component;
    bool isOver = false; ///< A sequence may stop itself, so it is only ever removed between passes.
};

std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>> alarms;
std::list<RunningSequence> sequences;
std::uint64_t lastSerial = 0;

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
    place->timers.push_back({method, period, ++lastSerial});
    alarms.push({engineClock.gameTime + (delay > 0.0f ? delay : 0.0f), lastSerial, this});
}

void Component::Unschedule(Method method)
{
    std::erase_if(place->timers, [method](const Timer& timer) { return timer.method == method; });
}

bool Component::IsScheduled(Method method) const
{
    return std::ranges::find(place->timers, method, &Timer::method) != place->timers.end();
}

void Component::CancelAll()
{
    place->timers.clear();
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
    std::vector<Alarm> ringing;
    for (; !alarms.empty() && alarms.top().due <= now + kTimeTolerance; alarms.pop())
        ringing.push_back(alarms.top());

    for (const Alarm& alarm : ringing) {
        Component* component = alarm.component.Ptr();
        if (!component)
            continue;
        auto& timers = component->place->timers;
        const auto timer = std::ranges::find(timers, alarm.serial, &Component::Timer::serial);
        if (timer == timers.end())
            continue;
        const Component::Method method = timer->method;
        if (timer->period == Component::kOnce)
            timers.erase(timer);
        else
            alarms.push({std::max(alarm.due + timer->period, now), alarm.serial, alarm.component});
        Guarded(component, [&] { (component->*method)(); });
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
    alarms = {};
    sequences.clear();
}

} // namespace vex
