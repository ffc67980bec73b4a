#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/large_pages.h"
#include "engine/input/input_system.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/physics.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/pose_smoothing.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_system.h"

namespace vex {
namespace {

/// Seconds. After a longer frame the game falls behind the wall clock instead of racing to catch up.
constexpr float kLongestFrame = 0.1f;

/// Bounds the work of a frame when the physics step has been made very short.
constexpr int kMostStepsPerFrame = 12;

/// Real seconds between passes that move memory onto large pages. The first comes this long after the start, by
/// when the first scene has filled; later ones find the little that is new.
constexpr double kPackingPeriod = 10.0;

} // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions))
{
    engineClock = {};
    Random() = Rng(options.seed);
    storage = std::make_unique<Storage>(options.dataDir);
    display = std::make_unique<Display>(DisplayOptions{options.title, options.width, options.height, options.fullscreen,
                                                       options.video == EngineOptions::Video::Window});
    renderer = std::make_unique<Renderer>();
    input::Reset();
    ui = std::make_unique<UiSystem>(*renderer);
    Audio::Open(options.sound ? AudioOutput::Device : AudioOutput::Silent);
    if (options.tunesMachine) {
        largePages = std::make_unique<LargePages>();
        nextPacking = kPackingPeriod;
    }
}

Engine::~Engine()
{
    SceneTree::Reset();
    Scheduler::Reset();
    Lifecycle::Reset();
    ResetPhysics();
    Audio::Close();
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

    input::BeginFrame(RealFrameTime());
    ui->Update();

    Lifecycle::RunCallbacks(Callback::Frame);

    Scheduler::RunTimers();
    Scheduler::ResumeSequences(Scheduler::Moment::AfterFrameCallbacks);

    UpdateNavigation(FrameTime());

    UpdateAnimators();
    StepParticles(FrameTime());

    Lifecycle::RunCallbacks(Callback::LateFrame);
    StepTrails(FrameTime());
    UpdateVisibility();

    Lifecycle::RunDestructions();
    Audio::Step(elapsed);
}

void Engine::Draw()
{
    if (options.video == EngineOptions::Video::None)
        return;
    const PoseSmoothing smoothing;
    renderer->Draw();
    display->Present();
    // The driver starts its threads by the first frame; any started while the game thread kept to one core would
    // share it.
    if (options.tunesMachine && !onGameCore)
        onGameCore.emplace();
}

void Engine::FinishFrame()
{
    Scheduler::ResumeSequences(Scheduler::Moment::EndOfFrame);
    if (largePages && engineClock.realTime >= nextPacking) {
        nextPacking = engineClock.realTime + kPackingPeriod;
        largePages->PackInBackground();
    }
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
