/*
 * Development aids that report through the log or take physics off an object. BuildConsole places
 * itself in front of the current log sink and mirrors the lines to a label, so the taps and
 * distances logged by the other two components show up there while it is enabled.
 */
#include "game/core/devtools/console.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"

namespace vex {

void BuildConsole::OnEnable()
{
    previous = SetLogSink([this, self = Ref<BuildConsole>(this)](LogLevel level, std::string_view line) {
        // The replaced sink still gets its lines. The fallback prints with an explicit length
        // because a string view need not end in a null.
        if (previous)
            previous(level, line);
        else
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        if (self)
            HandleLog(line);
    });
}

void BuildConsole::OnDisable()
{
    // Consoles that overlap must be disabled in the reverse order of enabling, as each one puts
    // back the sink it found.
    SetLogSink(std::exchange(previous, {}));
}

void BuildConsole::HandleLog(std::string_view line)
{
    // Nothing here may write to the log: the line would come back through the sink and recurse.
    output = line;
    // Two characters, slash and n, as the console has always shown them.
    errotxt->text = output + "/n" + stack;
}

void SlappyHands::OnFrame()
{
    // A touch counts only in the frame it begins, and only the first finger is looked at.
    const bool isTap =
        KeyPressed(Key::MouseLeft) || (!Touches().empty() && Touches().front().phase == Touch::Phase::Began);
    if (!isTap)
        return;
    const Vec2 at = Touches().empty() ? MousePosition() : Touches().front().position;
    // Integer division rounds down: a height of 1081 gives 540, and a tap at exactly 540 belongs
    // to player B.
    const int half = static_cast<int>(ScreenSize().y) / 2;
    LogInfo("{}", at.y < static_cast<float>(half) ? "Player A Tap" : "Player B Tap");
}

void CheckDistance::OnFrame()
{
    LogInfo("{}", Distance(player->Position(), enemy->Position()));
}

void CheckDistance::removeFromGo()
{
    // The pointer argument is null and never read; it only tells the lambda which component type
    // to strip. Inactive children are searched too.
    const auto strip = [this]<class T>(T*) {
        for (const Ref<T>& part : Owner().GetAllInChildren<T>(Inactive::Include))
            Destroy(part);
    };
    strip(static_cast<Joint*>(nullptr));
    strip(static_cast<Body*>(nullptr));
    strip(static_cast<Collider*>(nullptr));
}

} // namespace vex
