/*
 * Sends the room invitation when the button is pressed, then ignores further presses until the
 * game has focus again or five real seconds have passed.
 */
#include "game/core/sharing/share_intent.h"

#include "engine/input/input.h"
#include "engine/ui/buttons.h"

namespace vex {

void ShareIntent::OnStart()
{
    shareButton->onClick = [self = Ref<ShareIntent>(*this)] { self->ShareText(); };
}

void ShareIntent::ShareText()
{
    // The flag is tested first, so a press during the wait sends nothing, and an invitation that
    // fails starts no wait.
    if (!isProcessing && InviteToRoom("Join my room in Vexmoor: \n"))
        Run(AwaitReturn());
}

Sequence ShareIntent::AwaitReturn()
{
    constexpr float kLongestWait = 5.0f; // Real seconds: some desktops never report focus.
    isProcessing = true;
    co_await Until([end = RealTime() + kLongestWait] { return HasFocus() || RealTime() >= end; });
    isProcessing = false;
}

} // namespace vex
