/*
 * Plays the game as a player would, by queuing input events and stepping frames so that the game
 * handles them, and reads back what its screen shows. Widgets are found by name among those on the
 * screen, and a click is refused when something else lies over its target. The device is replaced
 * by one whose clock follows the stepped frames, so dates do not depend on the machine. What
 * cannot be found or reached throws, with a message that says what was there instead.
 */
#include "support/playthrough.h"

#include "apps/launch.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/core/layers.h"
#include "game/core/state/loader.h"
#include "game/core/state/scene_index.h"
#include "services/device/device.h"

#include <fstream>

namespace vex {
namespace {

/// Enough for the default quality to be level 3.
constexpr int kMemoryMb = 8192;
constexpr float kLoadingScreenFade = 1.1f;

// Passes over widgets of the same name that are off the screen, and gives null when none is on it.
Ref<Widget> ShownWidget(std::string_view name)
{
    for (const Ref<Widget>& widget : scenes::FindAll<Widget>()) {
        if (widget->Owner().name == name && IsOnScreen(*widget))
            return widget;
    }
    return nullptr;
}

} // namespace

Playthrough::Playthrough(const std::string& name, EngineOptions::Video video, bool tunesMachine)
    : Stage(name, video, tunesMachine)
{
    // The wall clock starts at one fixed moment and keeps pace with the stepped frames.
    const double startedAt = SteppedSeconds();
    // The clock below reads this without capturing the object, so it is shared; an offset left by
    // an earlier playthrough would shift this one's date.
    wallClockAhead = {};
    Device() = {.memoryMb = kMemoryMb,
                .model = "Test bench",
                .openInBrowser = [](const std::string& address) { LogInfo("Opened {}", address); },
                .clock =
                    [startedAt] {
                        // After 90 stepped seconds the clock reads 1 June 2026, 00:01:30, plus
                        // whatever `wallClockAhead` adds.
                        const std::chrono::duration<double> stepped(SteppedSeconds() - startedAt);
                        const std::chrono::sys_days start = std::chrono::year{2026} / 6 / 1;
                        return WallTime(start) + wallClockAhead +
                               std::chrono::duration_cast<WallTime::duration>(stepped);
                    }};
}

void Playthrough::Launch(std::optional<int> scene)
{
    LaunchGame(scene);
    WaitForScene(scene.value_or(kMenuScene));
}

void Playthrough::WaitForScene(int index)
{
    // The index alone is not enough, since the loader may still be at work when the scene is
    // already the active one.
    if (!RunUntil([index] { return scenes::ActiveIndex() == index && !Loader::Instance->IsLoading; }))
        throw std::runtime_error(fmt::format("Scene {} did not come up.", index));
    RunFor(kLoadingScreenFade);
}

void Playthrough::Hold(Key key)
{
    // Only queued: the game sees it when frames next run, and the key stays down until Release.
    QueueInput({.type = InputEvent::Type::KeyDown, .key = key});
}
void Playthrough::Release(Key key)
{
    QueueInput({.type = InputEvent::Type::KeyUp, .key = key});
}
void Playthrough::Press(Key key)
{
    HoldFor(key, kFrame);
}

void Playthrough::HoldFor(Key key, float seconds)
{
    Hold(key);
    RunFor(seconds);
    Release(key);
    // One more frame lets the game handle the release before the caller goes on.
    RunFrames();
}

void Playthrough::Type(const std::string& text)
{
    // A real keyboard sends each letter's key as well, and the game must not act on those.
    for (const char letter : text) {
        const bool isLetter = letter >= 'a' && letter <= 'z';
        // Counts on the letter keys following one another from Key::A: "c" is Key::A + 2. Other
        // characters, capitals among them, go as text alone.
        const Key key = isLetter ? static_cast<Key>(static_cast<int>(Key::A) + letter - 'a') : Key::None;
        QueueInput({.type = InputEvent::Type::Text, .text = {letter}});
        if (isLetter)
            Press(key);
    }
    // Press runs frames for the letters; this one delivers other characters still queued at the
    // end.
    RunFrames();
}

void Playthrough::MoveMouse(Vec2 motion)
{
    // A captured pointer stays where it is, and only the motion is reported.
    const Vec2 position = IsPointerCaptured() ? MousePosition() : MousePosition() + motion;
    QueueInput({.type = InputEvent::Type::MouseMove, .position = position, .delta = motion});
    RunFrames();
}

void Playthrough::MoveMouseTo(Vec2 pixels)
{
    if (IsPointerCaptured())
        throw std::runtime_error("There is no cursor to point with: the mouse is captured.");
    MoveMouse(pixels - MousePosition());
}

void Playthrough::Scroll(float notches)
{
    QueueInput({.type = InputEvent::Type::Wheel, .delta = {0, notches}});
    RunFrames();
}

void Playthrough::ClickAt(Vec2 pixels)
{
    MoveMouseTo(pixels);
    Press(Key::MouseLeft);
}

void Playthrough::Click(std::string_view name)
{
    // Throws if the widget is not on the screen, so the lookup on the next line finds one.
    const Vec2 point = PointOn(name);
    const Object& wanted = ShownWidget(name)->Owner();
    const Ref<Object> hit = WidgetAt(point);
    // A hit inside the wanted object, such as a button's label, or on something that contains it,
    // counts as reaching it. Anything else would take the click in its place.
    if (!hit || !(hit->IsWithin(wanted) || wanted.IsWithin(*hit)))
        throw std::runtime_error(fmt::format("A click on '{}' would go to '{}'.", name, hit ? hit->Path() : "nothing"));
    ClickAt(point);
}

void Playthrough::Drag(Vec2 from, Vec2 to, float seconds)
{
    MoveMouseTo(from);
    Hold(Key::MouseLeft);
    // The button goes down at `from` in a frame of its own, before any movement.
    RunFrames();
    // The added frame in the bound lets the last move reach `to`: over three frames the moves go
    // to 1/3, 2/3 and the whole way.
    for (float time = kFrame; time < seconds + kFrame; time += kFrame)
        MoveMouseTo(Lerp(from, to, time / seconds));
    Release(Key::MouseLeft);
    RunFrames();
}

Object& Playthrough::Find(std::string_view name) const
{
    const Ref<Object> found = scenes::Find(name);
    if (!found)
        throw std::runtime_error(fmt::format("There is no active object named '{}'.", name));
    return *found;
}

bool Playthrough::Sees(std::string_view name) const
{
    return static_cast<bool>(ShownWidget(name));
}

bool Playthrough::SeesText(std::string_view text) const
{
    // Part of a label's text is enough, but the label must be on the screen.
    return std::ranges::any_of(scenes::FindAll<Label>(), [text](const Ref<Label>& label) {
        return label->PlainText().find(text) != std::string::npos && IsOnScreen(*label);
    });
}

std::string Playthrough::TextOf(std::string_view name) const
{
    const Ref<Widget> shown = ShownWidget(name);
    // A widget on the screen comes first. Failing that, any active object of the name will do, so
    // text off the screen can be read too.
    const Ref<Label> label = (shown ? shown->Owner() : Find(name)).GetInChildren<Label>();
    if (!label)
        throw std::runtime_error(fmt::format("'{}' has no label.", name));
    return label->PlainText();
}

Vec2 Playthrough::PointOn(std::string_view name, Vec2 fraction) const
{
    const Ref<Widget> widget = ShownWidget(name);
    if (!widget) {
        // Lists the controls that are on the screen, so that the failure shows where the game
        // really was.
        std::vector<std::string> shown;
        for (const Ref<Control>& control : scenes::FindAll<Control>())
            if (IsOnScreen(*control->Get<Widget>()))
                shown.push_back(control->Owner().name);
        throw std::runtime_error(fmt::format("'{}' is not on the screen of scene {}, which shows {}.", name,
                                             scenes::ActiveIndex(), fmt::join(shown, ", ")));
    }
    const Rect rect = widget->ScreenRect();
    // A fraction of (0, 0) is the rectangle's minimum corner and (0.5, 0.5) its middle; from 100
    // to 300, 0.25 gives 150.
    return rect.min + (rect.max - rect.min) * fraction;
}

void Playthrough::Picture(std::string_view name)
{
    if (IsKeeping())
        std::ofstream(Folder() / fmt::format("{}.png", name), std::ios::binary) << EncodePng(CaptureScreen());
}

void Playthrough::PictureFrom(std::string_view name, Vec3 eye, Vec3 target, bool withHud)
{
    if (!IsKeeping())
        return;
    constexpr int kAboveAllOthers = 1000;
    Camera& camera = NewObject("Picture camera", eye, LookRotation(target - eye)).Add<Camera>();
    // Every layer but the held items, which would otherwise be drawn from this foreign viewpoint.
    camera.layerMask = ~MaskOf(layer::kHeldItems);
    camera.farClip = 1000.0f;
    camera.priority = kAboveAllOthers;
    // The renderer outlives this picture, so its own function is kept here and put back
    // afterwards.
    const auto drawOnScreen = Renderer::Current().drawOnScreen;
    if (!withHud)
        Renderer::Current().drawOnScreen = [] {};
    Picture(name);
    Renderer::Current().drawOnScreen = drawOnScreen;
    camera.SetEnabled(false);
    Destroy(camera.Owner());
}

} // namespace vex
