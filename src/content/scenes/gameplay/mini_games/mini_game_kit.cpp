/*
 * Holds the parts that the mini games share: a root, a camera, a screen with an instruction card,
 * a leave button and a simple state machine. NewRoot comes first, since camera and screen are hung
 * on its root or a child of it. That root is inactive from the start and listed in the UI
 * manager's MiniGames.
 */
#include "content/scenes/gameplay/mini_games/mini_game_kit.h"

#include "content/animations/stance.h"
#include "content/scenes/gameplay/city_camera.h"
#include "game/core/hud/ui_manager.h"

namespace vex::mini_game {
namespace {

/// In front of the city's cameras, and level with the car studio's, which can never be seen at the same time.
constexpr int kCameraPriority = 2;
constexpr float kMargin = 24.0f;
constexpr Vec2 kCardSize{400, 150};
constexpr float kLapsOfALoop = 4.0f; ///< How long a looping move goes on.

} // namespace

Object& NewRoot(UIManager& hud, std::string name, const Spot& spot)
{
    Object& root = NewObject(std::move(name), spot.position, spot.Rotation());
    root.SetActive(false);
    hud.MiniGames.emplace_back(root);
    return root;
}

// Eye and target are in the parent's space, and they must differ, or there is no direction to look
// in.
Camera& AddCamera(Object& parent, std::string name, Vec3 eye, Vec3 target)
{
    Object& view = parent.AddChild(std::move(name), eye, LookRotation(target - eye));
    Camera& camera = AddCityCamera(view);
    camera.priority = kCameraPriority;
    return camera;
}

Widget& AddScreen(Object& root, const std::string& title, std::string instructions)
{
    using namespace ui;
    // Qualified because plain AddScreen would find this function and not the one in ui.
    Canvas& canvas = ui::AddScreen(root.AddChild(title + " screen"));
    Widget& screen = Add(canvas, title + " controls");
    screen.claim = Claim::Pointer;
    Image& card = Glass(screen, title + " card", At(side::kTopLeft, {kMargin, -kMargin}, kCardSize));
    Text(card, title + " title", At(side::kTop, {0, -10}, {kCardSize.x - 30, 44}), title, 38, kYellow);
    // The 58 keeps the text clear of the title, which ends 10 + 44 = 54 from the top.
    Paragraph(card, title + " instructions", Fill(16, 12, 16, 58), std::move(instructions), 19, kWhite);
    return screen;
}

Button& AddLeaveButton(Widget& screen, const std::string& game, std::function<void()> onClick)
{
    using namespace ui;
    return PushButton(screen, "Leave " + game, At(side::kTopRight, {-kMargin, -kMargin}, {170, 52}),
                      {"Leave", "exit-to-app", kRed, Key::Escape}, std::move(onClick));
}

std::function<void()> Leave(UIManager& hud)
{
    return ui::Call(hud, &UIManager::StartMiniGame, false);
}

// Each move is fired by its clip's own name, so the names must be unique and not "Waiting". It
// returns to the pose after one play, or after four laps if it loops. The builder comes back
// unbuilt, so the caller has to call Build.
StateMachineBuilder Moves(const Stance& stance, const std::vector<Clip>& moves)
{
    StateMachineBuilder machine;
    machine.State(Hold("Waiting", stance));
    for (const Clip& move : moves) {
        machine.State(move).FromAny(When::Fired(move.name));
        machine.To("Waiting", When::Ended(move.loops ? kLapsOfALoop : 1.0f));
    }
    return machine;
}

} // namespace vex::mini_game
