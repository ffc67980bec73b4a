#pragma once

#include "engine/scene/object.h"
#include "game/multiplayer/net/net_view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vex {

class Animator;
class AvatarIk;
class Image;
class Label;
class Look;
class MPShooter;
class NetView;
class SoundClip;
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
    std::vector<Ref<Object>> avatarGuns; ///< The guns that others see in the body's hand, by gun id.
    std::vector<Quat> gunsIniRots;       ///< Each one's resting turn in the hand.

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
    static constexpr float kRegenDelay = 5.0f; ///< Seconds after a hit before health comes back.
    static constexpr float kRegenRate = 25.0f; ///< Health a second.
    int killStreak = 0;                        ///< Kills since the last death.
    int myKillerId = 0;                        ///< Actor number of who last killed this avatar.
    int l_ks = 0;                              ///< Kills this match.
    int l_ds = 0;                              ///< Deaths this match.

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

    // Dancing: the owner sees itself from the dance camera, the others see the body dance.
    static constexpr float kDanceTime = 3.5f;
    static constexpr int kDances = 16;
    Ref<Object> danceCam;
    void Dance(int danceId);
    void StopDancing();
    /// At death: a dance under way ends at once.
    void QuitDancing();
    void ResetLayerWeight();

    // Remote calls.
    void ShowMyCostume(int head, int eye, int moustache, int beard, int skin, int shirt, int pant, int shoes);
    void SetMyQuote(int w1, int w2, int w3, float pitch);
    void SpeakOnOthers();
    void RecieveChatMessage(std::string sender, std::string msg, const NetMessageInfo& info);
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
    void ShowKillFeed(int killerId, std::string victimName, int gunId, bool headShot);
    void FirstBloodClaimed();
    void RespawnOnOthers();
    void ShootRPC();
    void ShootHitRPC(Vec3 point, Vec3 angles, int gunId);
    void ReloadRPC();
    void SwitchWeaponRPC(int gunId);

    // Guns as others see them.
    void SendShootRPC();
    void SendShootHitRPC(Vec3 point, Vec3 angles, int gunId);
    void SwitchWeaponOverNetwork(int gunId);
    /// The backing of the name over this avatar, and so its name, as another player looks at it.
    void ShowNameBackground(bool show);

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
    /// A team-mate's name stays in view; others' names show only while looked at.
    void FixTeamMateName();

private:
    void EnableHealthRegen() { regenHealth = true; }
    void ShowAvatar();
    void DisableInvincibilty();
    void ShowBody(bool show);
    static void BindPresenceCalls();
    void CreateSocial();
    void FollowOwner();
    void SetPosture(bool crouching, bool prone);
    /// The first third-person gun on show, or -1.
    int ShownGun() const;
    /// A remote shot's look by the gun in hand; `surface` leaves out what only shots into the air or at avatars do.
    void ShowRemoteShot(bool surface);
    void FlashGun(Object& gun, const SoundClip* sound);
    void HideGunFlashes();
};

} // namespace vex
