#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"

#include <array>
#include <string>
#include <vector>

namespace vex {

class DirectionMarker;
class Label;
class Widget;

/// What a sandbox player reads of their own state: cash, status, wanted stars or police hammers, the escape timer,
/// and the list of everyone's status.
class SandboxUI : public Component {
public:
    static constexpr float kStarTurnRate = 5.0f; ///< Degrees a second.
    static constexpr std::array<const char*, 3> kStatusNames{"Normal Zorp", "Criminal", "保安"};

    Ref<Label> txt_Cash;
    Ref<Label> txt_status;
    Ref<Image> statusImage;
    Ref<Image> escapeTimer; ///< Filled.
    Sprite hammer;
    Sprite star; ///< Taken at wake from the first star.
    std::array<Sprite, 3> statusImages;
    Ref<Object> mobileBtn;
    Ref<Object> playerList;
    Ref<Object> endScreen;
    Ref<Label> endCash; ///< On the end screen: the local player's cash.
    /// Row 0 is the local player. In each, child 1 is the name, child 2 the status, child 5 the status icon.
    std::vector<Ref<Object>> playerListBlocks;
    std::array<Ref<Image>, 5> wantedStars;
    Ref<Object> criminalContentUI; ///< Its parent is the panel that the police role shows.
    Ref<Widget> miniMap;
    Ref<class ThePopoApp> popoApp;
    Vec2 miniMapBounds{};
    float escapeTime = 1.0f;
    std::array<std::string, 3> statusNames{kStatusNames[0], kStatusNames[1], kStatusNames[2]};

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void UpdateCash(int cash);
    void UpdateStatus(int status);
    void SetMyWantedLevel(int lvl);
    void ShowPlayerList();
    void HidePlayerList();
    void SetPoliceTarget() {}
    /// At the end of the round: the end screen over the frozen city.
    void ShowEndScreen();

    static SandboxUI* Instance();

private:
    Vec2 HudSize() const;
};

/// The police phone app: the wanted players, with a button each that sets the guide arrow on them.
class ThePopoApp : public Component {
public:
    static constexpr float kRowHeight = 70.0f;
    static constexpr float kWidth = 238.0f;
    static constexpr float kPadding = 40.0f;

    Ref<Object> content;
    Ref<DirectionMarker> DM;
    Ref<Object> infoBlock; ///< Child 0 the name, child 1 five stars, child 3 the button whose child 0 is its text.
    Ref<Object> popoAppBtn;
    std::vector<Ref<Object>> blocks;
    int trackingID = -1; ///< The tracked player's network view; 0 or -1 for none.
    int btnId = 0;
    Ref<Label> btnTxt;

    void OnEnable() override;
    void OnBecomePolice(bool police);
    void SetCriminalTarget(int viewId);
    void AssignButtonId(int id);
    void DisableTracking();
    void Open();
    void Close();

private:
    void Refresh();
    void FindMarker();
};

/// The 3D arrow ahead of the local avatar that points to a tracked player or to the police station.
class DirectionMarker : public Component {
public:
    static constexpr float kArrival = 10.0f;
    static constexpr Vec3 kLift{0, 2.5f, 0};

    float zOffset = 2.0f;
    Ref<Object> policeStationPos;
    Vec3 tarPos{};
    Ref<Object> liveTarget;
    Ref<Object> arrow;

    void OnLateFrame() override;
    void SetTarget(Ref<Object> target);
    void SetPoliceTarget();
    /// Hides the arrow, and forgets the tracked player both here and in the police app.
    void Hide();
};

/// The police phone's lists: who is wanted, and everyone's cash. Rebuilt every few seconds.
class CriminalList : public Component {
public:
    static constexpr float kPeriod = 5.0f;

    Ref<Object> criminalContent;
    Ref<Object> richContent;
    Ref<Object> criminalContentUI;
    Ref<Object> infoBlock; ///< Child 0 the name; child 2 holds the number's text as its child 0.
    std::vector<Ref<Object>> criminalBlocks;
    std::vector<Ref<Object>> criminalBlocksUI;
    std::vector<Ref<Object>> richBlocks;
    int num_of_badBois = 0;

    void OnStart() override;
    void UpdateCriminalList();
    void UpdateRichestZorpList();
};

} // namespace vex
