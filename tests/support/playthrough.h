#pragma once

#include "engine/input/key.h"
#include "support/stage.h"

#include <chrono>

namespace vex {

class GameManager;
class PlayerController;

struct CitySetup {
    std::optional<int> money;  ///< Otherwise the saved balance, or a new player's.
    bool isFirstVisit = false; ///< Shows the tutorial.
};

/// Plays the real game with its real content, through input, as a player would. What cannot be done (a button that is
/// not on the screen, a walk that never arrives) throws, which fails the test with the reason.
class Playthrough : public Stage {
public:
    Playthrough(const std::string& name, EngineOptions::Video video, bool tunesMachine = false);

    // Starting. Change Settings() or Device() first to be a player with other settings or another machine.

    /// Boots to the main menu, or on to `scene`, and waits for the loading screen to go.
    void Launch(std::optional<int> scene = {});
    void StartInCity(const CitySetup& setup = {});
    /// Quits. The next Launch or StartInCity finds the same data folder.
    void Relaunch() { RestartEngine(); }
    /// Moves the wall clock on, as if the player had been away; it otherwise keeps pace with the frames.
    static void PassWallTime(std::chrono::seconds time) { wallClockAhead += time; }
    void WaitForScene(int index);

    // Keys and mouse. Mouse buttons are keys too.

    /// Down for one frame, then up for one.
    void Press(Key key);
    /// These two take effect in the next frame.
    void Hold(Key key);
    void Release(Key key);
    void HoldFor(Key key, float seconds);
    void Type(const std::string& text);
    /// Pixels, with y up.
    void MoveMouse(Vec2 motion);
    void MoveMouseTo(Vec2 pixels);
    void Scroll(float notches);
    void ClickAt(Vec2 pixels);
    /// The middle of the shown widget of that name, which must not be covered.
    void Click(std::string_view name);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);

    // What is to be seen.

    /// The first active object of that name.
    Object& Find(std::string_view name) const;
    /// Whether a widget of that name is on the screen.
    bool Sees(std::string_view name) const;
    /// Whether any label on the screen contains `text`.
    bool SeesText(std::string_view text) const;
    /// What the label on or below the object of that name reads.
    std::string TextOf(std::string_view name) const;
    /// Pixels, at these fractions of a shown widget.
    Vec2 PointOn(std::string_view name, Vec2 fraction = {0.5f, 0.5f}) const;

    /// Saves the screen as `name`.png in Folder(), when pictures are being kept.
    void Picture(std::string_view name);
    /// The same from a camera of its own, with or without the HUD.
    void PictureFrom(std::string_view name, Vec3 eye, Vec3 target, bool withHud = false);

    // The character in the city.

    GameManager& Hub() const;
    PlayerController& Player() const;
    /// Skips travel, and waits for the part of the city there to stream in.
    void Teleport(Vec3 position, float yaw = 0.0f);
    /// Turns the view by the mouse.
    void LookAt(Vec3 point);
    /// Teleports to the ground `distance` ahead of the object, and looks at it.
    void StandFacing(std::string_view name, float distance = 2.5f);
    /// Walks in a straight line until within `reach` of the point, heights aside, or no longer on foot.
    void WalkTo(Vec3 point, float reach = 0.5f);
    /// Teleports ahead of the object and walks to it.
    void WalkInto(std::string_view name, float distance = 5.0f);

private:
    static inline std::chrono::seconds wallClockAhead{};
};

} // namespace vex
