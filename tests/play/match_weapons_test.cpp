#include "content/templates/weapons/match_weapons.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "support/match_game.h"
#include "support/play_test.h"

#include <algorithm>
#include <fstream>

namespace vex {
namespace {

constexpr int kShotgun = 5;
constexpr int kPopper = 6;
constexpr int kSniper = 4;
constexpr int kGrenade = 2;
constexpr int kLongGoodbye = 11;
constexpr int kGunCount = 18;

/// Damage calls on the guest's avatar by gun id.
int HitsWith(const MatchGuest& guest, int gunId)
{
    return static_cast<int>(std::ranges::count_if(guest.Calls("TakeDmgMP", guest.avatar), [&](const NetCall* call) {
        return std::get<int>(call->args[3]) == gunId;
    }));
}

/// The last damage call on the guest's avatar: its damage and whether it was on the head.
std::optional<std::pair<int, bool>> LastHit(const MatchGuest& guest)
{
    if (const NetCall* call = guest.LastCall("TakeDmgMP", guest.avatar))
        return std::pair{std::get<int>(call->args[0]), std::get<bool>(call->args[4])};
    return std::nullopt;
}

bool Flinching(const Animator& body)
{
    for (int layer = 0; layer < static_cast<int>(body.Machine()->layers.size()); ++layer)
        if (body.IsIn("Flinch", layer))
            return true;
    return false;
}

/// The key that takes up the loadout's weapon of each class, and the loadout made to hold gun `id` there.
Key EquipInLoadout(MPShooter& shooter, int id)
{
    ProgressManager& loadout = *ProgressManager::Instance;
    switch (shooter.Guns[id]->loadoutClass) {
    case LoadoutClass::melee: loadout.meleeWeapon = id; break;
    case LoadoutClass::primary: loadout.primaryWeapon = id; break;
    case LoadoutClass::secondary: loadout.secondaryWeapon = id; break;
    case LoadoutClass::grenade: loadout.grenadeWeapon = id; break;
    }
    shooter.UpdateInventory();
    constexpr std::array kKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    return kKeys[static_cast<size_t>(shooter.Guns[id]->loadoutClass)];
}

/// Small copies of the screen side by side, six to a row.
class ContactSheet {
public:
    static constexpr int kColumns = 6;
    static constexpr int kShrink = 3;

    void Add() { tiles.push_back(CaptureScreen()); }

    void Save(const std::filesystem::path& file) const
    {
        if (tiles.empty())
            return;
        const int w = tiles.front().width / kShrink;
        const int h = tiles.front().height / kShrink;
        const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
        Bitmap sheet(w * kColumns, h * rows);
        // Rows of pixels run from the bottom up.
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    sheet.At((i % kColumns) * w + x, (rows - 1 - i / kColumns) * h + y) =
                        tiles[static_cast<size_t>(i)].At(x * kShrink, y * kShrink);
        std::ofstream(file, std::ios::binary) << EncodePng(sheet);
    }

private:
    std::vector<Bitmap> tiles;
};

TEST_F(MatchPlay, EveryGunIsDrawnFiredAndReloadedInHand)
{
    Match match(*this);
    match.StartWithGuest();
    MPShooter& shooter = *match.Hub().shooter;
    // Up at the sky over the square, so that blasts go off far away and each rig stands out.
    Look& look = *match.Hub().playerAvatar->look;
    look.SetPitchYaw(-60, look.yaw);
    ContactSheet sheet;
    for (int id = 0; id < kGunCount; ++id) {
        SCOPED_TRACE(shooter.Guns[id]->Owner().name);
        MPWeapon& gun = *shooter.Guns[id];
        Press(EquipInLoadout(shooter, id));
        ASSERT_EQ(shooter.currentGun, id);
        EXPECT_TRUE(id == MPShooter::kSlap || Audio::IsPlaying(gun.drawSound)) << "drawn with a sound";
        ASSERT_TRUE(gun.rig->IsActive());
        for (int other = 0; other < kGunCount; ++other)
            EXPECT_EQ(shooter.Guns[other]->rig->IsActive(), other == id) << "one rig in hand";
        // Its sights: the rocket's for a launcher, the ring for a gun of many pellets, else the dot.
        EXPECT_EQ(Sees("Rocket crosshair"), gun.type == WeaponType::launcher);
        EXPECT_EQ(Sees("Spread crosshair"), gun.raysPerBullet > 1);
        EXPECT_EQ(Sees("Dot crosshair"), gun.raysPerBullet <= 1);
        RunFrames(2);
        EXPECT_TRUE(gun.anim->IsIn("Weapon In"));
        RunFor(0.5f);
        EXPECT_TRUE(gun.anim->IsIn("Idle"));
        if (IsKeeping())
            sheet.Add();

        // It fires as the button is held, and its rig kicks, swings or throws.
        std::vector<const SoundClip*> unheard;
        for (const SoundClip* clip : {&gun.bang, &gun.bulletPump, &gun.shellSound})
            if (*clip)
                unheard.push_back(clip);
        const auto listening = [&](const std::function<bool()>& until) {
            return [&, until] {
                std::erase_if(unheard, [](const SoundClip* clip) { return Audio::IsPlaying(*clip); });
                return until();
            };
        };
        const int shots = shooter.shotsFired;
        Hold(Key::MouseLeft);
        match.Require(listening([&] { return shooter.shotsFired > shots; }), "a shot");
        Release(Key::MouseLeft);
        EXPECT_TRUE(gun.anim->IsIn("Shoot"));
        match.Require(listening([&] { return gun.IsReloading || gun.anim->IsIn("Idle"); }), "the shot's end");

        // A magazine that is not full goes back in by its clip, which alone ends the reload.
        if (gun.type != WeaponType::Hand && !gun.Thrown()) {
            if (!gun.IsReloading)
                Press(Key::R);
            EXPECT_TRUE(gun.IsReloading);
            EXPECT_FALSE(gun.CanShoot);
            const int pooled = gun.loadedBullets + gun.ammo;
            RunFrames(6);
            EXPECT_TRUE(gun.anim->IsIn("Reload"));
            match.Require(listening([&] { return !gun.IsReloading; }), "the reload's end");
            EXPECT_EQ(gun.loadedBullets, std::min(gun.magSize, pooled));
        }
        // It was heard, and so were its pump or bolt and its falling cases.
        for (const SoundClip* clip : unheard)
            ADD_FAILURE() << clip->Name() << " never heard";
    }
    if (IsKeeping())
        sheet.Save(Folder() / "first-person-rigs.png");
}

TEST_F(MatchPlay, OthersSeeTheGunInHandAimedAndFired)
{
    Match match(*this);
    match.StartWithGuest();
    MPPlayerController& theirs = *match.Hub().otherPlayers.front()->Get<MPPlayerController>();
    const MPShooter& shooter = *match.Hub().shooter;
    const Object& me = match.Hub().playerAvatar->Owner();
    const Vec3 ahead = me.Position() + Flat(match.Hub().playerAvatar->lookCamera->Forward()) * 4.0f;
    // The guest faces the game's player, with its look level.
    const Quat facing = LookRotation(Flat(me.Position() - ahead));
    match.guest.Moves(ahead, facing, {0, 0, 0, 100, EulerAngles(facing).y});
    match.Require([&] { return Distance(theirs.Position(), ahead) < 0.3f; }, "the guest ahead");
    auto& guest = match.guest.client;
    const auto show = [&](int id) {
        guest.SendCall(match.guest.avatar, "SwitchWeaponRPC", std::vector<NetValue>{id}, RpcTarget::Others);
        match.Require([&] { return theirs.avatarGuns[static_cast<size_t>(id)]->IsActive(); }, "the gun in hand");
    };

    // Taking up a gun shows it alone in the body's hand, held by the left hand too when it is a two-handed one.
    show(kShotgun);
    for (int id = 0; id < kGunCount; ++id)
        EXPECT_EQ(theirs.avatarGuns[static_cast<size_t>(id)]->IsActive(), id == kShotgun);
    EXPECT_EQ(theirs.avik->myGun, theirs.avatarGuns[kShotgun]);
    EXPECT_EQ(theirs.avik->leftHandPos, theirs.avatarGuns[kShotgun]->Child(0));
    guest.SendCall(match.guest.avatar, "AimStateRPC", std::vector<NetValue>{true}, RpcTarget::Others);
    match.Require([&] { return theirs.avik->IsAiming; }, "the guest aiming");
    // The gun turns to where the guest looks once its hands have settled.
    match.Until([&] { return theirs.avik->applyIK; }, AvatarIk::kIkDelay + 1.0f);
    RunFor(0.5f);
    const Vec3 eye = me.Position() + Vec3(0.4f, 1.6f, 0);
    PictureFrom("aiming-shotgun", eye, theirs.Position() + Vec3(0, 1.3f, 0));
    // Up at the shoulder, it points the way the guest looks: level, at the game's player.
    const Vec3 gaze = Normalized(Flat(me.Position() - theirs.Position()));
    EXPECT_GT(Dot(theirs.avatarGuns[kShotgun]->Forward(), gaze), 0.98f);
    EXPECT_GT(theirs.avatarGuns[kShotgun]->Position().y - theirs.Position().y, 1.3f) << "at the shoulder";
    PictureFrom("aiming-shotgun-side", theirs.Position() + theirs.avatar->Right() * 3.0f + Vec3(0, 1.5f, 0),
                theirs.Position() + Vec3(0, 1.3f, 0));

    // A shot flashes at the muzzle and the body kicks back.
    guest.SendCall(match.guest.avatar, "ShootRPC", std::vector<NetValue>{}, RpcTarget::Others);
    match.Require([&] { return theirs.avik->IsShooting; }, "the guest's shot");
    EXPECT_TRUE(theirs.avatarGuns[kShotgun]->Get<AvatarWeaponFx>()->muzzle->IsPlaying()) << "the muzzle flash";
    EXPECT_TRUE(Audio::IsPlaying(shooter.Guns[kShotgun]->bang)) << "heard as the shotgun";
    PictureFrom("firing-shotgun", eye, theirs.Position() + Vec3(0, 1.3f, 0));

    // A sniper rifle next; a gun id that no rack holds changes nothing.
    RunFor(0.3f);
    show(kLongGoodbye);
    EXPECT_FALSE(theirs.avatarGuns[kShotgun]->IsActive());
    guest.SendCall(match.guest.avatar, "SwitchWeaponRPC", std::vector<NetValue>{40}, RpcTarget::Others);
    RunFor(0.3f);
    EXPECT_TRUE(theirs.avatarGuns[kLongGoodbye]->IsActive());
    RunFor(0.5f);
    PictureFrom("aiming-sniper", eye, theirs.Position() + Vec3(0, 1.3f, 0));

    // A slap has no second hand on it.
    show(MPShooter::kSlap);
    EXPECT_FALSE(theirs.avik->leftHandPos);
}

TEST_F(MatchPlay, OnTheDayOfPranksAnotherPlayersGunsGoPew)
{
    Match match(*this);
    ProgressManager::Instance->event_april_fools = true;
    match.StartWithGuest();
    const MPPlayerController& theirs = *match.Hub().otherPlayers.front()->Get<MPPlayerController>();
    const MPShooter& shooter = *match.Hub().shooter;
    const SoundClip& pew = shooter.Guns[kShotgun]->eventSound;
    ASSERT_TRUE(pew);
    match.guest.client.SendCall(match.guest.avatar, "SwitchWeaponRPC", std::vector<NetValue>{kShotgun},
                                RpcTarget::Others);
    match.Require([&] { return theirs.avatarGuns[kShotgun]->IsActive(); }, "the gun in hand");
    match.guest.client.SendCall(match.guest.avatar, "ShootRPC", std::vector<NetValue>{}, RpcTarget::Others);
    match.Require([&] { return theirs.avik->IsShooting; }, "the guest's shot");
    EXPECT_TRUE(Audio::IsPlaying(pew));
    EXPECT_FALSE(Audio::IsPlaying(shooter.Guns[kShotgun]->bang));
}

TEST_F(MatchPlay, AShotOnTheHeadCountsDoubleAndOneOnTheBodyOnce)
{
    Match match(*this);
    match.StartWithGuest();
    MPShooter& shooter = *match.Hub().shooter;
    const MPPlayerController& mine = *match.Hub().playerAvatar;
    const Object& me = mine.Owner();
    const Vec3 ahead = me.Position() + Flat(mine.lookCamera->Forward()) * 6.0f;
    match.guest.StandAt(ahead);
    const MPPlayerController& theirs = *match.Hub().otherPlayers.front()->Get<MPPlayerController>();
    match.Require([&] { return Distance(theirs.Position(), ahead) < 0.02f; }, "the guest ahead", 5.0f);
    Press(EquipInLoadout(shooter, kSniper));
    ASSERT_EQ(shooter.currentGun, kSniper);
    const MPWeapon& rifle = *shooter.Guns[kSniper];
    RunFor(0.5f);
    // A gun carries as far as the arena asks; an arm reaches as far as ever.
    {
        Object& spare = NewObject("Spare rack");
        spare.SetActive(false); // A rack as it is made, before its guns start.
        const MPShooter& fresh = AddMatchRack(spare);
        const float factor = match.Net().GetGunDistanceX();
        ASSERT_GT(factor, 1.0f);
        EXPECT_EQ(rifle.range, std::trunc(fresh.Guns[kSniper]->range * factor));
        EXPECT_EQ(shooter.Guns[MPShooter::kSlap]->range, 2.5f);
        Destroy(spare);
    }

    // The look is level with the middle of the guest's head, then lowered to its chest.
    const auto aimAt = [&](float height) {
        // The eyes' own tilt is measured and corrected, whatever sways them.
        for (int step = 0; step < 4; ++step) {
            const Vec3 eye = mine.lookCamera->Position();
            const Vec3 want = Normalized(theirs.Position() + Vec3(0, height, 0) - eye);
            const float error = std::asin(mine.lookCamera->Forward().y) - std::asin(want.y);
            mine.look->SetPitchYaw(mine.look->pitch + error * 180.0f / kPi, mine.look->yaw);
            RunFrames(2);
        }
    };
    // The guest's name shows while the crosshair is on them, and a moment after it leaves.
    const Object& name = *theirs.NameTagText->Owner().Parent();
    aimAt(1.1f);
    match.Require([&] { return name.IsActiveSelf(); }, "the guest's name in view");
    const Vec3 aside = ahead + Flat(mine.lookCamera->Right()) * 6.0f;
    match.guest.StandAt(aside);
    match.Require([&] { return Distance(theirs.Position(), aside) < 0.3f; }, "the guest out of the way");
    EXPECT_TRUE(name.IsActiveSelf()) << "a moment longer";
    RunFor(0.4f);
    EXPECT_FALSE(name.IsActiveSelf());
    match.guest.StandAt(ahead);
    match.Require([&] { return Distance(theirs.Position(), ahead) < 0.02f; }, "the guest back", 5.0f);

    const int full = rifle.GetDamageOverDistance(Distance(me.Position(), theirs.Position()));
    const struct {
        const char* where;
        float height;
        int damage;
        bool head;
    } kShots[] = {{"head", 1.85f, 2 * full, true}, {"chest", 1.1f, full, false}};
    for (const auto& shot : kShots) {
        SCOPED_TRACE(shot.where);
        aimAt(shot.height);
        match.Require([&] { return rifle.CanShoot && shooter.timer == MPShooter::kReady; }, "the rifle ready");
        match.guest.seen.clear();
        Press(Key::MouseLeft);
        EXPECT_TRUE(Audio::IsPlaying(MPAudioManager::Instance->fleshHit)) << "the hit is heard";
        const Color blink = MPUIManager::Instance->crosshairs.front()->color;
        EXPECT_EQ(blink, (shot.head ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1})) << "the hit marker";
        // This game's copy of the guest flinches as the blow lands.
        RunFrames(3);
        EXPECT_TRUE(Flinching(*theirs.avatarAnim));
        Picture(fmt::format("{}-shot", shot.where));
        match.Require([&] { return LastHit(match.guest).has_value(); }, "the hit");
        const auto [damage, head] = *LastHit(match.guest);
        EXPECT_EQ(damage, shot.damage);
        EXPECT_EQ(head, shot.head);
        match.Require([&] { return match.guest.CallCount("ShootRPC") > 0; }, "the shot told");
        EXPECT_EQ(match.guest.CallCount("ShootRPC"), 1) << "a shot at a player";
        EXPECT_EQ(match.guest.CallCount("ShootHitRPC"), 0);
    }

    // A shot into the ground leaves a hole, and the others are told where it struck and with what.
    // However long the rifle has been ready, the shot waits for the eyes to come down: the look turns them in the
    // frame after it is set, and a shot in between still flies at the guest's chest.
    mine.look->SetPitchYaw(35, mine.look->yaw);
    match.Require([&] { return mine.lookCamera->Forward().y < -0.5f; }, "the look on the ground");
    match.Require([&] { return rifle.CanShoot && shooter.timer == MPShooter::kReady; }, "the rifle ready");
    match.guest.seen.clear();
    Press(Key::MouseLeft);
    RunFrames(2);
    Picture("surface-shot");
    match.Require([&] { return match.guest.CallCount("ShootHitRPC") > 0; }, "the surface hit told");
    EXPECT_EQ(match.guest.CallCount("ShootRPC"), 0);
    const NetCall& call = *match.guest.Calls("ShootHitRPC").front();
    EXPECT_NEAR(std::get<Vec3>(call.args[0]).y, 0.0f, 0.05f) << "on the ground";
    EXPECT_EQ(std::get<int>(call.args[2]), kSniper);
}

TEST_F(MatchPlay, GunsSpendPelletsReloadZoomAndSlap)
{
    Match match(*this);
    match.StartWithGuest();
    RunFor(0.5f);
    MPShooter& shooter = *match.Hub().shooter;
    // The loadout that the multiplayer menu would have chosen.
    ProgressManager::Instance->primaryWeapon = kShotgun;
    ProgressManager::Instance->secondaryWeapon = kPopper;
    ProgressManager::Instance->grenadeWeapon = kGrenade;
    ProgressManager::Instance->meleeWeapon = MPShooter::kSlap;
    shooter.UpdateInventory();
    const Object& me = match.Hub().playerAvatar->Owner();
    const Vec3 facing = me.Position() + Flat(match.Hub().playerAvatar->lookCamera->Forward()) * 5.0f;
    match.guest.StandAt(facing);
    const Object& theirs = *match.Hub().otherPlayers.front();
    match.Require([&] { return Distance(theirs.Position(), facing) < 0.3f; }, "the guest in the way");

    // One pull of the shotgun's trigger sends eight pellets, each a shot of its own with its bullet.
    Press(Key::Digit2);
    ASSERT_EQ(shooter.currentGun, kShotgun);
    MPWeapon& shotgun = *shooter.Guns[kShotgun];
    const int shellsBefore = shotgun.loadedBullets + shotgun.ammo;
    EXPECT_EQ(shotgun.loadedBullets, shotgun.magSize);
    const int shotsBefore = match.guest.CallCount("ShootRPC");
    Press(Key::MouseLeft);
    EXPECT_EQ(shotgun.loadedBullets + shotgun.ammo, shellsBefore - 8) << "each pellet costs a bullet";
    EXPECT_TRUE(shotgun.IsReloading) << "six shells, eight pellets: the magazine ran dry";
    match.Require([&] { return match.guest.CallCount("ShootRPC") >= shotsBefore + 8; }, "eight pellets");
    match.Require([&] { return HitsWith(match.guest, kShotgun) >= 4; }, "pellets in the guest");
    Picture("shotgun");
    match.Require([&] { return !shotgun.IsReloading; }, "the shotgun reloaded");
    EXPECT_EQ(shotgun.loadedBullets, shotgun.magSize);

    // The pistol fires a shot a press; R tops its magazine up from the reserve and tells the others.
    Press(Key::Digit3);
    MPWeapon& pistol = *shooter.Guns[kPopper];
    for (int shot = 0; shot < 3; ++shot) {
        Press(Key::MouseLeft);
        RunFor(pistol.timeGap + 0.1f);
    }
    EXPECT_EQ(pistol.loadedBullets, pistol.magSize - 3);
    const int reserve = pistol.ammo;
    Press(Key::R);
    EXPECT_TRUE(pistol.IsReloading);
    EXPECT_FALSE(pistol.CanShoot);
    match.Require([&] { return match.guest.GotCall("ReloadRPC"); }, "the guest hearing the reload");
    match.Require([&] { return !pistol.IsReloading; }, "the reload done");
    EXPECT_EQ(pistol.loadedBullets, pistol.magSize);
    EXPECT_EQ(pistol.ammo, reserve - 3);

    // The sniper rifle zooms by its scope: one press of the right button aims, held or not, and the next leaves.
    ProgressManager::Instance->primaryWeapon = kSniper;
    shooter.UpdateInventory();
    Press(Key::Digit2);
    ASSERT_EQ(shooter.currentGun, kSniper);
    const float fov = shooter.eyes->fieldOfView;
    Press(Key::MouseRight);
    RunFrames(2);
    EXPECT_TRUE(shooter.aiming);
    RunFor(1.0f);
    EXPECT_NEAR(shooter.eyes->fieldOfView, fov / shooter.Guns[kSniper]->scopeX, 0.2f);
    Picture("scope");
    Hold(Key::MouseRight);
    RunFrames(2);
    Release(Key::MouseRight);
    RunFrames(2);
    EXPECT_FALSE(shooter.aiming) << "the second press leaves the scope";
    RunFor(1.0f);
    EXPECT_NEAR(shooter.eyes->fieldOfView, fov, 0.2f);
    RunFrames(2);
    EXPECT_FALSE(shooter.aiming) << "and the release does nothing";

    // A slap reaches the guest at arm's length.
    const Vec3 close = me.Position() + Flat(match.Hub().playerAvatar->lookCamera->Forward()) * 1.5f;
    match.guest.StandAt(close);
    match.Require([&] { return Distance(theirs.Position(), close) < 0.3f; }, "the guest at arm's length");
    Press(Key::Digit1);
    ASSERT_EQ(shooter.currentGun, MPShooter::kSlap);
    Press(Key::MouseLeft);
    match.Require([&] { return HitsWith(match.guest, MPShooter::kSlap) == 1; }, "the slap");
}

} // namespace
} // namespace vex
