/*
 * Checks how requests for mouse capture are answered, and what motion and the left button read as
 * on a computer and on a phone. Input is queued as events and takes effect as frames run.
 */
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "game/player/capture/mouse_capture.h"
#include "services/device/device.h"
#include "support/engine_test.h"

namespace vex {
namespace {

class MouseCaptureTest : public EngineTest {
public:
    // The device flag outlives a test, so the phone test's change has to be undone.
    ~MouseCaptureTest() override { Device().isPc = true; }

protected:
    /// The answers to capture requests, in the order they came.
    std::vector<std::string> answers;

    void AskForCapture()
    {
        // Success and message are joined by a space, so a success without a message reads "true "
        // with the blank at its end.
        MouseCapture::EnableMouseCapture([this](bool success, std::string_view message) {
            answers.push_back(fmt::format("{} {}", success, message));
        });
    }

    void Tap(Key key)
    {
        QueueInput({.type = InputEvent::Type::KeyDown, .key = key});
        QueueInput({.type = InputEvent::Type::KeyUp, .key = key});
        RunFrames(2);
    }

    /// Right Shift, then a drag with the left button held: what the look and the trigger would read.
    std::pair<Vec2, bool> DragAfterRightShift()
    {
        Tap(Key::RightShift);
        // No release is queued, so the button is still down when it is read.
        QueueInput({.type = InputEvent::Type::KeyDown, .key = Key::MouseLeft});
        QueueInput({.type = InputEvent::Type::MouseMove, .delta = {40, 30}});
        RunFrames();
        return {MouseCapture::GetMouseDelta(), MouseCapture::GetMouseButton(MouseButton::Location::Left)};
    }
};

TEST_F(MouseCaptureTest, ARequestIsAnsweredOnceAndRightShiftToggles)
{
    NewObject("Pointer").Add<MouseCapture>();
    RunFrames();
    AskForCapture();
    // Asked while the first request is still open. The refusal comes at once and so stands ahead
    // of the first request's answer, which takes a few frames.
    AskForCapture();
    EXPECT_EQ(answers, std::vector<std::string>{"false EnableMouseCapture already called"});
    RunFrames();
    EXPECT_EQ(answers.back(), "true ");
    EXPECT_TRUE(MouseCapture::isMouseCaptureEnabled());

    Tap(Key::RightShift);
    EXPECT_FALSE(MouseCapture::isMouseCaptureEnabled());
    const auto [motion, isHeld] = DragAfterRightShift();
    EXPECT_TRUE(MouseCapture::isMouseCaptureEnabled());
    EXPECT_EQ(answers.size(), 2) << "Right Shift asks with a handler of its own";
    EXPECT_NE(motion, Vec2{});
    EXPECT_TRUE(isHeld);
}

TEST_F(MouseCaptureTest, OnAPhoneTheMouseReadsAsStillAndUnpressed)
{
    // Set before the component is made, so that it starts up as on a phone.
    Device().isPc = false;
    NewObject("Pointer").Add<MouseCapture>();
    RunFrames();
    const auto [motion, isHeld] = DragAfterRightShift();
    EXPECT_EQ(motion, Vec2{});
    EXPECT_FALSE(isHeld);
    AskForCapture();
    EXPECT_EQ(answers, std::vector<std::string>{"false Native API is not initialized"});
}

} // namespace
} // namespace vex
