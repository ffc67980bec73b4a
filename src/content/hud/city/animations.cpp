/*
 * Builds the state machine that animates the city HUD. While() entries show a panel for as long as
 * their condition holds, and OneShot() entries play a message, flash or crosshair kick once per
 * trigger. The strings have to match the names used by the HUD's objects and by the code that
 * drives the machine.
 */
#include "content/hud/city/parts.h"
#include "content/hud/clips.h"

namespace vex::ui {
namespace {

using clips::Glare;
using clips::PopUp;
using clips::Shown;

StateMachinePtr Build()
{
    // Starts at 1.7 times the size and settles to normal in 0.15 s. Both crosshairs get it, so it
    // works whichever is showing.
    const Keyframes kick{{0, 1.7f}, {0.15f, 1}};
    return StateMachineBuilder()
        .While("ShowFps", Shown("On foot"))
        .While("MS", Shown("Mission").Move("Mission", {{0, {0, -24}}}), 0.25f)
        .While("ShowMob", Shown("Phone").Move("Phone", {{0, {0, 620}}}), 0.2f)
        .While("ShowDLG", Shown("Dialogue").Move("Dialogue card", {{0, {0, 60}}}), 0.2f)
        .While("Pause", Shown("Pause"), 0.1f)
        .While("GameOver", Shown("Game over"), 0.6f)
        .OneShot("ShowMsg", PopUp("Message", "Message", 3.5f))
        .OneShot("AT", PopUp("Remark", "Remark", 1.8f))
        .OneShot("Notif", PopUp("NTimer", "Notification", 6.0f))
        .OneShot("Flash", Glare("Flash", 0.4f))
        .OneShot("Hurt", Glare("Hurt", 0.6f))
        .OneShot("CrossHit", Clip::Once("Hit", 0.15f).Scale("Dot crosshair", kick).Scale("Spread crosshair", kick))
        .Build();
}

} // namespace

StateMachinePtr HudAnimations()
{
    // Built on the first call; later calls return the same machine.
    static const StateMachinePtr machine = Build();
    return machine;
}

} // namespace vex::ui
