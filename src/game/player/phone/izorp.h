#pragma once

#include "engine/ui/geometry.h"
#include "game/core/game_manager.h"

namespace vex {

class Selfie;
class ShareImage;
class Widget;

/// The character's phone. It only asks: the hub delivers the vehicles, and the adverts grant the rewards.
///
/// It is one class in several files. Each group below names the file that holds its operations.
class IZorp : public Component {
public:
    static constexpr int kOrder = kManagerOrder + 1; ///< After the hub.
    static inline Ref<IZorp> instance;

    // The apps and the messages: phone/izorp.cpp.

    Ref<GameManager> gm; ///< None in a match.
    Ref<Object> carApp;
    Ref<Object> coinApp;
    Ref<Object> cheatApp;
    Ref<Object> msgApp;
    Ref<Object> msgDM;     ///< The offer of quest giver 0.
    Ref<Object> msgLZ;     ///< The offer of quest giver 1.
    Ref<Object> msgNotif1; ///< The two unread-message badges.
    Ref<Object> msgNotif2;
    Ref<Object> no_msgs;
    Ref<Widget> picture; ///< A pointer for the captured mouse.
    Rect restrictedArea; ///< Screen pixels.

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void Click_OpenCarApp(bool open) { OpenApp(*carApp, open); }
    void Click_OpenCoinApp(bool open) { OpenApp(*coinApp, open); }
    void Click_OpenCheatsApp(bool open) { OpenApp(*cheatApp, open); }
    void Click_OpenMsgApp(bool open) { OpenApp(*msgApp, open); }
    void Click_GetFreeCoins();
    /// Asks for the video whose reward is a quest.
    void UnlockQuest();
    void showMouseCusor();

    // The car app and the coin app: phone/izorp_orders.cpp.

    // Each asks for a video, whose reward delivers the vehicle. A later order replaces one that is still waiting.
    void Click_OrderLambo() { OrderByVideo(&GameManager::OrderLambo); }
    void Click_OrderRampy() { OrderByVideo(&GameManager::OrderRampy); }
    void Click_OrderBuggati() { OrderByVideo(&GameManager::OrderBuggati); }
    void Click_OrderKart() { OrderByVideo(&GameManager::OrderKart); }
    void Click_OrderQuad() { OrderByVideo(&GameManager::OrderQuad); }
    void Click_OrderSkateBoard() { OrderByVideo(&GameManager::OrderSkate); }
    void Click_OrderDelorean() { OrderByVideo(&GameManager::OrderDelorean); }
    void Click_OrderCycle() { OrderByVideo(&GameManager::OrderCycle); }
    void Click_OrderThanos() { OrderByVideo(&GameManager::OrderThanos); }
    void Click_OrderSanta() { OrderByVideo(&GameManager::OrderSanta); }
    void Click_OrderDaig() { OrderByVideo(&GameManager::OrderDaig); }
    void Click_OrderSegway() { OrderByVideo(&GameManager::OrderSegway); }
    void Click_OrderTukTuk() { OrderByVideo(&GameManager::OrderTukTuk); }
    void Click_OrderMicroVan() { OrderByVideo(&GameManager::OrderMicroVan); }
    void Click_OrderBuggyChiron() { OrderByVideo(&GameManager::OrderBuggyChiron); }
    void Click_OrderClassicVroom() { OrderByVideo(&GameManager::OrderClassicVroom); }
    void Click_OrderZorpMustang() { OrderByVideo(&GameManager::OrderZorpMustang); }
    void Click_OrderZorpMuscleCar() { OrderByVideo(&GameManager::OrderMuscleCar); }
    void Click_OrderSheepbotghiniGT2() { OrderByVideo(&GameManager::OrderSheepbotghiniGT2); }
    void Click_OrderCyberTruck() { OrderByVideo(&GameManager::OrderCyberTruck); }
    void Click_OrderPlane() { OrderByVideo(&GameManager::OrderPlane); }
    void Click_OrderTank() { OrderByVideo(&GameManager::OrderTank); }
    void Click_OrderPorshay() { OrderByVideo(&GameManager::OrderPorshay); }
    void Click_OrderHeavyBike() { OrderByVideo(&GameManager::OrderHeavyBike); }
    /// Delivers one at once for money if the player has enough, and then offers another for a video all the same.
    void Click_OrderSanchez();
    void Click_OrderBus();
    void GetBMW() { SpawnBMW(); }
    void GetChair_Coins() { SpawnChair(); }
    void GetFormulaCar_Coins() { SpawnFormula(); }
    // What the coin app sells: each is delivered and paid for only if the balance passes its test.
    void SpawnBMW();
    void SpawnChair();
    void SpawnFormula();

    void OnQuestAvailable(int questBossId);
    void OnQuestCancel();
    /// The badges stay as they are.
    void OnQuestComplete(int questBossId);

    // The cheat app: cheats/izorp_cheats.cpp.

    void ProcessEnteredCheat();

    // The camera: selfie/izorp_camera.cpp.

    bool isSelfie = false;                   ///< The camera is open.
    std::array<Ref<Object>, 2> apertureBtns; ///< Shown while the background is sharp, and while it is blurred.
    Ref<Selfie> selfieApp;
    Ref<ShareImage> shareImg;
    Ref<Object> viewPic; ///< The preview of a photo.

    void OpenSelfieCamera(bool open);
    /// Turns the camera toward the character, or away.
    void SwitchCameraMode();
    void SwitchAperture();
    void SetCamZoom();
    void CapturePhoto();
    // The same in a match, for the local avatar.
    void MP_OpenSelfieCamera(bool open);
    void MP_SwitchCameraMode();
    void MPCapturePhoto();
    void TakePhotoNow();
    void ShowSelfieUI();
    void SharePhoto();
    /// Game time stands still while the preview is shown.
    void ShowShareScreen(bool show);

private:
    void PlayButtonSound();
    void OrderByVideo(void (GameManager::*order)());
    /// Delivers and charges if the balance is above `least`, or at least `least` when `orEqual`.
    void BuyForMoney(int least, bool orEqual, int price, const std::function<void()>& deliver);
    void OpenApp(Object& app, bool open);
    void ShowBadges(bool show);
    void WithdrawOffers();
    /// What follows a photo, and must not be in it.
    void AnnouncePhoto();
};

} // namespace vex
