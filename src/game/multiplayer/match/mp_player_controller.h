#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "game/multiplayer/net/net_view.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class Animator;
class AvatarIk;
class Body;
class Camera;
class CapsuleCollider;
class Collider;
class FirstPersonController;
class Grabber;
class Image;
class Label;
class Look;
class MPShooter;
class NetView;
struct NetPlayer;
class SandBoxPC;
struct NetMessageInfo;

/// A player's avatar in a match. Every client holds a copy of each: the owner's takes input and plays; the others
/// follow the owner's stream and stand among the hub's `otherPlayers`.
class MPPlayerController : public Component, public NetStreamed {
public:
    static constexpr int kMaxHealth = 100;

    Ref<NetView> pv;
    Ref<Object> lookCamera; ///< The eyes, with the camera of the owner's copy.
    Ref<Look> look;
    std::vector<Ref<Component>> ownerOnly;  ///< Walking, looking and the camera: off on others' copies.
    std::vector<Ref<Object>> ownerObjects;  ///< The first-person rig: hidden on others' copies.
    std::vector<Ref<Object>> othersObjects; ///< The body that others see: hidden on the owner's copy.
    Ref<MPShooter> shooter;

    // The body that others see.
    Ref<Object> avatar;
    Ref<Object> AvatarNeck;
    Ref<AvatarIk> avik;
    Ref<Animator> avatarAnim;
    Ref<Label> NameTagText; ///< Its parent is the name's backing, its grandparent the tag, and above that its canvas.
    Ref<Image> avtarhealthbar;
    Ref<Label> chatBubbleTxt; ///< Its parent is the bubble.
    Ref<Object> myCanvas;
    static constexpr float kBubbleTime = 3.0f;        ///< A chat line stays this long after the latest.
    static constexpr std::size_t kMaxChatLength = 80; ///< Characters of a line that the bubble shows.
    static constexpr std::size_t kMaxNameLength = 16; ///< Characters of a nickname that the tag shows.

    // The owner's state, as the stream brings it to a remote copy.
    float fwd = 0.0f;
    float strafe = 0.0f;
    float camX = 0.0f; ///< The look's pitch.
    float yRot = 0.0f; ///< The look's yaw.

    // A remote body follows the look with its neck, until the neck has turned too far and the body turns.
    bool rotate_neck = true;
    float f_yRot = 0.0f;
    float max_neck_angle = 60.0f;
    float m_speed = 300.0f; ///< Degrees a second.
    float x = 0.0f;         ///< The neck's offset sideways.
    float look_angle = 1.75f;
    int myteamId = 0;
    bool hasJoinedTeam = false;
    static constexpr float kTeamRequestPeriod = 3.0f; ///< Seconds between requests for a team.
    static constexpr float kBalanceDelay = 5.0f;      ///< After each choice, the master evens the teams out.
    float health = kMaxHealth;
    bool IsAlive = true;
    bool IsInvincible = false;
    bool IsAiming = false;
    bool IsCrouching = false;
    bool IsProne = false;
    bool regenHealth = true;
    static constexpr float kRegenDelay = 5.0f;        ///< Seconds after a hit before health comes back.
    static constexpr float kRegenRate = 25.0f;        ///< Health a second.
    static constexpr float kPowerUpMendRate = 100.0f; ///< Health a second under the power-up...
    static constexpr float kPowerUpMendBelow = 50.0f; ///< ...while health is below this.
    int killStreak = 0;                               ///< Kills since the last death.
    int myKillerId = 0;                               ///< Actor number of who last killed this avatar.
    int l_ks = 0;                                     ///< Kills this match.
    int l_ds = 0;                                     ///< Deaths this match.
    Ref<Object> myCar;                                ///< The shared car it sits in, on others' copies.
    int carSeatID = 0;

    static constexpr float kDeathHealth = 0.9f;    ///< At or below this, the avatar dies.
    static constexpr float kShowDelay = 0.3f;      ///< After a respawn, before others see the avatar.
    static constexpr float kInvincibleTime = 4.0f; ///< Others spare a respawned avatar this long.

    /// Binds the avatar's calls.
    static void BindCalls();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void OnWriteStream(NetStream& stream) override;
    void OnReadStream(NetStream& stream, const NetSender& sender) override;
    void OnLayerChanged() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsMine() const;
    Ref<MPShooter> GetShooter() const { return shooter; }
    /// Places the avatar at the hub's spawn point and revives it.
    void Respawn();

    /// A blast of this player's own reaches its own avatar: it hurts it in its own name.
    void TakeDamageFromExplosion(int damage, int gunId);
    /// The damage gate, on the attacker's own avatar: whether the hit counts is decided here.
    void SendDamageToEnemy(const NetView& target, int damage, Vec3 hitPos, int gunId, bool headShot);

    // Costume, quote and chat.
    void SendMyQuote();
    void Speak();
    /// Called by the chat panel with a line that has passed its filter.
    void SendChatMessage(const std::string& msg);
    void DisableChatBubble();

    // Dancing: the owner sees itself from the dance camera, the others see the body dance under a wobbling emoji.
    static constexpr float kDanceTime = 3.5f;
    static constexpr int kDances = 16;
    Ref<Object> danceCam;
    Ref<Object> emoji;
    float emojiTimer = 0.0f; ///< Phase of the emoji's wobble.
    void Dance(int danceId);
    void StopDancing();
    /// At death: a dance under way ends at once.
    void QuitDancing();
    void ResetLayerWeight();

    // Remote calls.
    void ShowMyCostume(int head, int eye, int moustache, int beard, int skin, int shirt, int pant, int shoes);
    void SetMyQuote(int w1, int w2, int w3, float pitch);
    void SpeakOnOthers();
    void RecieveChatMessage(const std::string& sender, const std::string& msg, const NetMessageInfo& info);
    void Jump();
    // Hooks that nothing in the game calls yet: the master can send an avatar's owner away, and an owner can hide
    // its body from the others, as a seat in a car would.
    void KickPlayer();
    void LeaveRoom_Forced();
    void SendShowPlayer();
    void RPC_ShowMyPlayer();
    void SendHidePlayer(const Object* car);
    void RPC_HideMyPlayer();
    void Naani();
    void DanceOnOthers(int danceId);
    void DanceToBoogieNade();
    void CrouchAvatar();
    void ProneAvatar();
    void StandAvatar();
    void AimStateRPC(bool aiming);
    void TakeDmgMP(int damage, int attackerId, Vec3 hitPos, int gunId, bool headShot, const NetMessageInfo& info);
    void ConfirmKill(bool headShot, const NetMessageInfo& info);
    void ShowKillFeed(int killerId, const std::string& victimName, int gunId, bool headShot);
    void FirstBloodClaimed();
    void RespawnOnOthers();
    void ShootRPC();
    void ReloadRPC();
    void SwitchWeaponRPC(int gunId);

    /// The backing of the name over this avatar, and so its name, as another player looks at it.
    void ShowNameBackground(bool show);
    // The world (match/mp_player_world.cpp): blasts shown to the others, the ammo box, the power-up and the portals.
    static constexpr float kPortalPause = 1.0f;   ///< A portal takes no one back within this many seconds.
    static constexpr float kFirstPowerUp = 90.0f; ///< Into a team match, the first power-up.
    static constexpr float kNextPowerUp = 60.0f;  ///< After a power-up is gone, the next.
    float portalEnterTime = -kPortalPause;
    static constexpr std::string_view kPowerUpTrigger = "NaniPow(Clone)";
    static constexpr std::string_view kPortalTrigger = "Portal";
    /// Kind 0 a blast, any other a boogie bomb.
    void ShowExplosionToOthers(Vec3 pos, int kind);
    void NetworkExplosion(Vec3 pos);
    void NetworkBoogieExplosion(Vec3 pos);
    /// On the master's copy of a player who has died: the ammo box that the player drops.
    void SpawnAmmo(Vec3 pos);
    /// On the master: a pickup that has been taken or has had its time goes for everybody.
    void OnPickUp(int id);
    void CallOnPickUp(int id);
    /// The weapon in hand, or the primary while a grenade is held, gains a magazine's worth.
    void CollectAmmo();
    /// The master places the power-up in the arena.
    void SpawnPowerUp();

    // The sandbox: the police role and the wanted level, which the owner raises and clears.
    static constexpr int kMaxWantedLevel = 5;
    bool IsPolice = false;
    int l_wl = 0;
    Ref<SandBoxPC> sandBoxPC; ///< Set on every copy in sandbox matches.
    /// -1 clears the level; anything else adds to it, up to 5.
    void AddWantedLevel(int n);
    /// The HUD's and the gun shop's buy-ammo buttons.
    void CollectAmmoSandBox();
    int GetWantedLevel() const { return l_wl; }
    /// The melee weapon of the loadout, as the run state now names it; one in hand is swapped for it.
    void SetMelee();

    // Teams, in team deathmatch.
    void JoinTeam(std::uint8_t team);
    void SwitchTeam(std::uint8_t team);
    void VerifyJoinTeam();
    void ForceTeamBalance();
    void GetTeamFromMaster(const NetMessageInfo& info);
    void JoinTeam_RPC(std::uint8_t team);
    void ForceSwitchTeam();
    void RPC_UpdateTeamInfo(std::uint8_t team);
    void RPC_UpdateTeamInfo_OnSwitch(std::uint8_t team);
    /// Colours a remote avatar as a team-mate or an enemy.
    void UpdateTeamInfo(int team);
    /// Colours it again after the local player has changed sides.
    void UpdateTeamInfo();
    /// Every 15 s on others' copies: a team-mate's name and marker are held in view.
    void FixTeamMateName();
    /// Writes the local player's team code to the log.
    void test() const;

    // The minimap's marker of another player (mp_player_map.cpp).
    static constexpr float kTeamMateNamePeriod = 15.0f;
    Ref<Object> netEnemyMarker; ///< Its first child is the mark of a death.
    Ref<Image> nameTagBG;
    bool InvisibleOnMap = true; ///< The marker is not placed.
    int mapOffset = 0;          ///< Subtracted from x when placing the marker.
    void ShowOnMap();
    void HideOnMap();
    /// Points the local player's hit arrow at this avatar, the one that just hit them.
    void ShowAvatarDirection() const;

    // Posture, aim and speed. The owner walks at `walkSpeed` times the factors of the gun, the posture and the aim.
    static constexpr float kStandingEyes = 1.8f;
    static constexpr float kCrouchingEyes = 1.0f;
    static constexpr float kProneEyes = 0.5f;
    static constexpr float kEyesSpeed = 5.0f; ///< Units a second at which the eyes follow the posture.
    static constexpr float kHeadBob = 0.15f;
    static constexpr float kSelfieSpeed = 5.0f;
    static constexpr float kNormalSpeed = 9.0f;
    static constexpr float kFieldOfView = 66.0f;
    static constexpr float kRagdollTime = 5.0f; ///< Others see a dead avatar's body lie this long.
    static constexpr float kMarkerTime = 3.0f;  ///< A shot shows an enemy's marker this long.
    float walkSpeed = 7.5f;
    float currentSpeed = 7.5f;
    float crouchSpeedX = 0.6f;
    float proneSpeedX = 0.2f;
    float aimSpeedX = 0.6f;
    bool primaryEquiped = true;
    // The loadout's gun ids, as the run state gave them when the avatar was made.
    int myPrimaryWeapon = 0;
    int mySecondaryWeapon = 0;
    int myGrenade = 0;
    int myMelee = 0;
    // The sights ease in and out, and the arms sway against the sideways walk; the sway root is the arms rig's first
    // child.
    int aimSpeed = 6;
    float swayDist = 3.0f;
    float swaySpeed = 12.0f;
    Ref<Object> swayRoot;
    static constexpr float kGunToNewcomerDelay = 2.0f;
    /// Actor numbers of the newcomers still to be told the gun in hand, oldest first.
    std::deque<int> p;
    /// On the local avatar, as a player enters the room: in 2 s that player is told the gun in hand.
    void InitializeGunToPlayer(const NetPlayer& player);
    void InitGunNow();
    bool scared = false;
    Ref<FirstPersonController> walker;
    Ref<Animator> armsAnim;              ///< The first-person arms' parameters.
    Ref<CapsuleCollider> bodyCapsule;    ///< On the body that others see: its shape follows the posture.
    std::vector<Ref<Object>> avatarGuns; ///< The body's own guns, by id.
    std::vector<Quat> gunsIniRots;       ///< Their resting rotations in the hand.
    Ref<Object> selfieZorp;
    Ref<Camera> selfieCam;
    Ref<Object> armRig;
    Ref<Camera> fpsCam;
    Ref<Grabber> gb;
    Ref<Body> grabBody;
    Ref<Object> grabbed;       ///< What the owner holds, tied to `grabBody`.
    Ref<Object> PlayerRagdoll; ///< The owner's body while it is thrown out of a vehicle.
    Ref<Body> PlayerRoot;
    // The body as it falls at death: `ragBodies` and `ragRBs` match the body's `bodies` by index.
    Ref<Object> myRagdoll;
    std::vector<Ref<Object>> bodies;
    std::vector<Ref<Object>> ragBodies;
    std::vector<Ref<Body>> ragRBs;
    std::vector<SoundClip> screams;
    SoundClip bonk;
    SoundClip slap;
    SoundClip woosh;
    SoundClip dun;

    // The HUD's posture buttons and keys, and the calls that show the posture to others.
    void Crouch();
    void Prone();
    void Aim();
    void SendAimRPC();
    /// On entering a vehicle: the sights down and the look as it was.
    void ResetFov();
    /// Slot 0 melee, 1 primary, 2 secondary, 3 grenade; any other slot does nothing.
    void SwitchWeapon(int slot);
    void SwitchWeaponDoubleTap();
    void ApplyWeaponSpeed(float x);
    void SetSprintAnimationSpeed(float s);
    void SwitchWeaponOverNetwork(int id);
    void SendShootRPC();
    void SendShootHitRPC(Vec3 point, Vec3 rotation, int id);
    void ShootHitRPC(Vec3 point, Vec3 rotation, int id);
    void SendReloadRPC();
    void BeBrave() { scared = false; }
    void EnableSelfieMode(bool on);
    void BlurCam(bool blur);
    void Grab();
    /// Lets go of what is held, and ends the grab.
    void Drop();
    /// Out of a vehicle: the owner's body tumbles from where the avatar was.
    void SpawnRagdoll(Vec3 force, bool jumpFromCar);
    /// The owner's first-person arms and walking, put away while its body lies as a ragdoll.
    void ShowOwnBody(bool show);
    void HideRagdoll();
    /// At death, on every copy: the body falls from the pose it had.
    void ShowDeathRagdoll(int gunId);

private:
    void EnableHealthRegen() { regenHealth = true; }
    void TakeLoadout();
    void WobbleEmoji();
    /// The emoji's holder turns to the camera that shows it.
    void FaceEmoji();
    void ShowEmoji(bool show);
    void EaseZoom();
    void RegainHealth();
    /// The owner's eyes and ears, which a dance hands to the dance camera.
    void UseOwnView(bool use);
    /// The dancer's own view and arms come back and its emoji goes.
    void EndDance();
    void Sway();
    /// The first-person arms walk and run by the stick.
    void AnimateArms();
    void SetSpeed(float speed);
    void StandUp();
    void FollowPosture();
    void ShowPosture();
    float WeaponSpeedX() const;
    /// The first of the body's guns on show.
    int ShownGun() const;
    void ShowShot(bool slapAndToss);
    static void BindActionCalls();
    void ShowAvatar();
    void DisableInvincibilty();
    void ShowBody(bool show);
    static void BindPresenceCalls();
    static void BindWorldCalls();
    void TakePickUp(Object& pickUp);
    void TakePowerUp(Object& powerUp);
    void EnterPortal(const Object& portal);
    void CreateSocial();
    void FollowOwner();
    void SetPosture(bool crouching, bool prone);
    void CreateMarker();
    void StartOnMap();
    void PlaceMarker();
    void MarkDeathOnMap();
    /// With the ragdoll: the mark of a death goes.
    void HideDeathMark();
    void ShowTeamMateMarker();
    void PaintTeam(Color color);
    /// On the killer's own copy: the badges this kill has earned, queued for the HUD.
    void QueueKillBadges(bool headShot, int victimActor);
};

} // namespace vex
