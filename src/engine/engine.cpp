#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/pose_smoothing.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/storage.h"

namespace vex {
namespace {

/// Seconds. After a longer frame the game falls behind the wall clock instead of racing to catch up.
constexpr float kLongestFrame = 0.1f;

/// Bounds the work of a frame when the physics step has been made very short.
constexpr int kMostStepsPerFrame = 12;

} // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions))
{
    engineClock = {};
    Random() = Rng(options.seed);
    storage = std::make_unique<Storage>(options.dataDir);
}

Engine::~Engine()
{
    SceneTree::Reset();
    Scheduler::Reset();
    Lifecycle::Reset();
    ResetPhysics();
}

void Engine::RunFrame(float elapsed)
{
    Simulate(elapsed);
    Draw();
    FinishFrame();
}

// This is the frame order that game code relies on.
void Engine::Simulate(float elapsed)
{
    AdvanceClock(elapsed);
    SceneTree::RunRequests();
    Lifecycle::RunStarts();

    RunPhysicsSteps();

    Lifecycle::RunCallbacks(Callback::Frame);

    Scheduler::RunTimers();
    Scheduler::ResumeSequences(Scheduler::Moment::AfterFrameCallbacks);

    UpdateAnimators();

    Lifecycle::RunCallbacks(Callback::LateFrame);

    Lifecycle::RunDestructions();
}

void Engine::Draw()
{
    const PoseSmoothing smoothing;
}

void Engine::FinishFrame()
{
    Scheduler::ResumeSequences(Scheduler::Moment::EndOfFrame);
}

void Engine::AdvanceClock(float elapsed)
{
    ++engineClock.frame;
    engineClock.realFrameTime = std::min(elapsed, kLongestFrame);
    engineClock.frameTime = engineClock.realFrameTime * TimeScale();
    engineClock.realTime += elapsed;
    engineClock.gameTime += engineClock.frameTime;
    unsteppedTime += engineClock.frameTime;
}

void Engine::RunPhysicsSteps()
{
    for (int steps = 0; TimeScale() > 0.0f && unsteppedTime >= PhysicsStep() && steps < kMostStepsPerFrame; ++steps) {
        unsteppedTime -= PhysicsStep();
        Lifecycle::RunStarts();
        PoseSmoothing::BeginStep();
        engineClock.inPhysicsStep = true;
        Lifecycle::RunCallbacks(Callback::PhysicsStep);
        SimulatePhysics(PhysicsStep());
        DeliverContacts();
        Scheduler::ResumeSequences(Scheduler::Moment::AfterPhysicsStep);
        engineClock.inPhysicsStep = false;
    }
    unsteppedTime = std::min<double>(unsteppedTime, PhysicsStep());
    PoseSmoothing::SetFraction(static_cast<float>(unsteppedTime) / PhysicsStep());
}

} // namespace vex
