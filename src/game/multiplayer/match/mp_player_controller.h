#pragma once

#include "engine/scene/object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vex {

class Look;
class MPShooter;
class NetView;
struct NetMessageInfo;

/// A player's avatar in a match. Every client holds a copy of each: the owner's takes input and plays; the others
/// follow the owner's stream and stand among the hub's `otherPlayers`.
class MPPlayerController : public Component {
public:
    static constexpr int kMaxHealth = 100;

    Ref<NetView> pv;
    Ref<Object> lookCamera; ///< The eyes, with the camera of the owner's copy.
    Ref<Look> look;
    std::vector<Ref<Component>> ownerOnly;  ///< Walking, looking and the camera: off on others' copies.
    std::vector<Ref<Object>> ownerObjects;  ///< The first-person rig: hidden on others' copies.
    std::vector<Ref<Object>> othersObjects; ///< The body that others see: hidden on the owner's copy.
    Ref<MPShooter> shooter;
    int myteamId = 0;
    bool hasJoinedTeam = false;
    static constexpr float kTeamRequestPeriod = 3.0f; ///< Seconds between requests for a team.
    static constexpr float kBalanceDelay = 5.0f;      ///< After each choice, the master evens the teams out.
    float health = kMaxHealth;
    bool IsAlive = true;
    bool IsInvincible = false;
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
    void OnDestroy() override;

    bool IsMine() const;
    /// Places the avatar at the hub's spawn point and revives it.
    void Respawn();

    /// A blast of this player's own reaches its own avatar: it hurts it in its own name.
    void TakeDamageFromExplosion(int damage, int gunId);
    /// The damage gate, on the attacker's own avatar: whether the hit counts is decided here.
    void SendDamageToEnemy(const NetView& target, int damage, Vec3 hitPos, int gunId, bool headShot);

    // Remote calls.
    void TakeDmgMP(int damage, int attackerId, Vec3 hitPos, int gunId, bool headShot, const NetMessageInfo& info);
    void ConfirmKill(bool headShot, const NetMessageInfo& info);
    void ShowKillFeed(int killerId, std::string victimName, int gunId, bool headShot);
    void FirstBloodClaimed();
    void RespawnOnOthers();
    void ShootRPC();
    void ReloadRPC();
    void SwitchWeaponRPC(int gunId);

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

private:
    void EnableHealthRegen() { regenHealth = true; }
    void ShowAvatar();
    void DisableInvincibilty();
    void ShowBody(bool show);
};

} // namespace vex
