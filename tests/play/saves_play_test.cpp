/*
 * Checks what the city's save files keep and what becomes of them when they are missing, damaged
 * or impossible to write. The tests buy things at the dealers, walk into the save point and
 * relaunch, or put prepared files into the data folder before the city starts. Results are read
 * from the price labels, the money display and the files themselves.
 */
#include "engine/storage/record.h"
#include "engine/storage/storage.h"
#include "game/core/game_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/saves/inventory.h"
#include "game/player/weapons/gun_id.h"
#include "game/player/weapons/weapon.h"
#include "support/play_test.h"
#include "support/temporary_folder.h"

#include <climits>

namespace vex {
namespace {

constexpr int kShotgunSlot = 7;
constexpr float kSavePointApproach = 2.5f; ///< The first one is indoors.
constexpr const char* kSaved = "游戏已保存!";

// Faces the thing and presses F, without checking that the sale went through; the callers look at
// that.
void Buy(Playthrough& game, std::string_view name)
{
    game.StandFacing(name);
    game.Press(Key::F);
}

TEST_F(CityPlay, PurchasesSurviveARelaunchOnlyOnceSaved)
{
    StartInCity({.money = 2900});
    Buy(*this, "Shotgun pickup");
    EXPECT_TRUE(Logged("Bought Gun: Shotgun"));
    StandFacing("Garage for sale", 4.0f);
    LookAt(Find("Garage for sale").Position() + kUp * 1.8f);
    Picture("garage-for-sale");
    Press(Key::F);
    EXPECT_FALSE(scenes::Find("Garage shutter"));
    StandFacing("Save point", 3.5f);
    Picture("save-point");
    WalkInto("Save point", kSavePointApproach);
    EXPECT_TRUE(SeesText(kSaved));
    EXPECT_EQ(Settings().GetInt("NADE"), 7);
    // The rounds come from the file just written, so the later sums start from what was really
    // saved.
    const int rounds =
        DecodeRecord(ContentsOf(DataDir() / "GunSave.trelm"))->Find<std::vector<int>>("ammo")->at(kShotgunSlot);
    // Bought after the save, so the relaunch must undo it: the money is back at 400 and the label
    // asks 50$ again.
    Buy(*this, "Snowball pickup");
    EXPECT_EQ(TextOf("Snowball label"), "SOLD");

    // The second visit saves again, without the dealer whose garage is already owned.
    for (int visit = 1; visit <= 2; ++visit) {
        Relaunch();
        StartInCity();
        EXPECT_EQ(TextOf("Money"), "400$");
        EXPECT_EQ(TextOf("Shotgun label"), "SOLD");
        EXPECT_EQ(TextOf("Snowball label"), "50$");
        EXPECT_FALSE(scenes::Find("Garage for sale") || scenes::Find("Garage shutter"));
        const Weapon& shotgun = *Inventory::Instance->RealGuns[kShotgunSlot];
        EXPECT_FALSE(shotgun.IsLocked);
        // Each start adds one magazine, and each visit saves the result. With 20 rounds saved and
        // a magazine of 8, the first visit finds 28 and the second 36.
        EXPECT_EQ(shotgun.ammo + shotgun.loadedBullets, rounds + visit * shotgun.magSize);
        WalkInto("Save point", kSavePointApproach);
    }
}

TEST_F(CityPlay, NothingIsSoldOnCredit)
{
    StartInCity({.money = 499});
    Buy(*this, "Shotgun pickup");
    RunFor(0.3f);
    EXPECT_TRUE(SeesText("Not Enough Zorp Bucks"));
    StandFacing("Garage for sale", 4.0f);
    LookAt(Find("Garage for sale").Position() + kUp * 1.8f);
    Press(Key::F);
    EXPECT_TRUE(scenes::Find("Garage shutter"));

    auto& stray = NewObject("Not in the shop").Add<GunId>();
    Inventory::Instance->BuyGun(stray);
    EXPECT_EQ(TextOf("Money"), "499$");
}

TEST_F(CityPlay, DamagedSavesAreSetAsideAndTheRestIsKept)
{
    // A whole, readable record, but named Money: cut short it stands in for the bank's file, and
    // uncut it is the wrong kind for PDealer.
    const std::string money = EncodeRecord({"Money", {{"TotalMoney", 5000}}}, "Another library");
    const std::string cutShort = money.substr(0, money.size() - 3);
    std::vector<bool> bought(40, true);
    PutFile(DataDir() / "BankSave.trelm", cutShort);
    PutFile(DataDir() / "PDealer.trelm", money);
    // The arrays differ in length, 8 counts against 40 flags, so only slots 0 to 7 have both.
    PutFile(DataDir() / "GunSave.trelm",
            EncodeRecord({"GunSave", {{"ammo", std::vector(kShotgunSlot + 1, INT_MAX)}, {"boughtGuns", bought}}}, "X"));

    StartInCity();
    EXPECT_EQ(TextOf("Money"), "100$");
    EXPECT_TRUE(scenes::Find("Garage for sale"));
    EXPECT_EQ(TextOf("Shotgun label"), "SOLD");
    EXPECT_EQ(TextOf("Snowball label"), "50$") << "it lies beyond the shorter array";
    // The saved count is already INT_MAX; a magazine added without a limit would turn it negative.
    EXPECT_GT(Inventory::Instance->RealGuns[kShotgunSlot]->ammo, 0);

    WalkInto("Save point", kSavePointApproach);
    EXPECT_EQ(ContentsOf(DataDir() / "BankSave.trelm.damaged"), cutShort);
    EXPECT_EQ(ContentsOf(DataDir() / "PDealer.trelm.damaged"), money);
}

TEST_F(CityPlay, AFailedSaveSaysSo)
{
    StartInCity();
    // A folder that isn't empty sits where the file should go, so the file can't take that name.
    std::filesystem::create_directories(DataDir() / "BankSave.trelm" / "in the way");
    WalkInto("Save point", kSavePointApproach);
    EXPECT_FALSE(SeesText(kSaved));
    EXPECT_TRUE(SeesText("could not be saved"));
}

TEST_F(CityPlay, TheBalanceMayGoNegativeButNeverWrapsRound)
{
    StartInCity();
    Bank& bank = *Bank::Instance;
    bank.DeductMoney(150);
    // The reward comes with a delay: at 0.25 seconds the display still shows 100 - 150 = -50, and
    // by 0.35 it has been paid.
    bank.CollectReward(INT_MAX);
    RunFor(0.25f);
    EXPECT_EQ(TextOf("Money"), "-50$");
    RunFor(0.1f);
    // The balance is now 2147483597, and 51 more would be one past INT_MAX, so it stops at
    // 2147483647.
    bank.CollectMoney(51);
    EXPECT_EQ(TextOf("Money"), "2147483647$");
}

} // namespace
} // namespace vex
