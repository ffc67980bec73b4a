/*
 * Builds the player's phone as a tree of widgets and wires its controls to IZorp. AddPhone puts
 * the IZorp and ShareImage components on the phone's body, draws the case, then adds a home screen
 * and four app screens inside one screen rectangle. Those four start hidden and are stored in
 * IZorp's fields, and one IZorp method both opens and closes an app: the home icon passes true,
 * the app's back button false. The shops are tables of orders that AddOrderRow turns into
 * clickable cards. The photo preview hangs under a separate overlay parent, but its buttons work
 * on the same two components.
 */
#include "content/hud/city/parts.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/render/picture.h"
#include "game/core/sharing/share_image.h"
#include "game/player/phone/izorp.h"

namespace vex::ui {
namespace {

constexpr Color kCase = Color::Hex(0x1B1F3B);
constexpr Color kScreen = Color::Hex(0x2B3A67);
// The 44 above and below the screen leaves room for the speaker, which spans 20 to 28 from the
// top, and the home disc, which spans 8 to 36 from the bottom.
constexpr Vec2 kScreenInset{14, 44};
constexpr float kRowWidth = 244.0f;
constexpr float kRowHeight = 64.0f;
// A cell is 10 wider and 30 higher than this, so three cells of 76 with two gaps of 8 make 244,
// the same as kRowWidth.
constexpr float kAppSize = 66.0f;

using Click = void (IZorp::*)();

/// How a vehicle is paid for in the phone's shops.
enum class Payment { Video, Money, MoneyThenVideo };

// One line of a shop. The defaults make an entry with just an id and a click a video order, as the
// last five cars in CarOrders show.
struct Order {
    int id; ///< In the catalogue.
    Click click;
    Payment payment = Payment::Video;
    // Goes into the price tag and nowhere else: a Click takes no arguments, so a new price here
    // changes the label but not what the order method does.
    int price = 0;
};

/// The car app, in the order of its list.
std::vector<Order> CarOrders()
{
    using enum VehicleOrder;
    // Translates a VehicleOrder into a catalogue id and leaves the payment at Video. Entries that
    // already have a vehicle_id are written out directly.
    const auto video = [](VehicleOrder vehicle, Click click) { return Order{IdOf(vehicle), click}; };
    return {
        {vehicle_id::kDirtBike, &IZorp::Click_OrderSanchez, Payment::MoneyThenVideo, 400},
        {vehicle_id::kBus, &IZorp::Click_OrderBus, Payment::Money, 800},
        video(Lambo, &IZorp::Click_OrderLambo),
        video(Rampy, &IZorp::Click_OrderRampy),
        video(Buggati, &IZorp::Click_OrderBuggati),
        video(Kart, &IZorp::Click_OrderKart),
        video(Quad, &IZorp::Click_OrderQuad),
        video(Skate, &IZorp::Click_OrderSkateBoard),
        video(Delorean, &IZorp::Click_OrderDelorean),
        video(Cycle, &IZorp::Click_OrderCycle),
        video(Thanos, &IZorp::Click_OrderThanos),
        video(Santa, &IZorp::Click_OrderSanta),
        video(Daig, &IZorp::Click_OrderDaig),
        video(Segway, &IZorp::Click_OrderSegway),
        video(TukTuk, &IZorp::Click_OrderTukTuk),
        video(MicroVan, &IZorp::Click_OrderMicroVan),
        video(BuggyChiron, &IZorp::Click_OrderBuggyChiron),
        video(ClassicVroom, &IZorp::Click_OrderClassicVroom),
        video(ZorpMustang, &IZorp::Click_OrderZorpMustang),
        video(MuscleCar, &IZorp::Click_OrderZorpMuscleCar),
        video(SheepbotghiniGT2, &IZorp::Click_OrderSheepbotghiniGT2),
        {vehicle_id::kFoldedPickup, &IZorp::Click_OrderCyberTruck},
        {vehicle_id::kAirplane, &IZorp::Click_OrderPlane},
        {vehicle_id::kTank, &IZorp::Click_OrderTank},
        {vehicle_id::kCoupe, &IZorp::Click_OrderPorshay},
        {vehicle_id::kHeavyBike, &IZorp::Click_OrderHeavyBike},
    };
}

// These orders are all paid with money alone, so their tags carry no video icon and are drawn in
// green.
std::vector<Order> CoinShop()
{
    return {
        {vehicle_id::kDeliverySaloon, &IZorp::GetBMW, Payment::Money, 1200},
        {IdOf(VehicleOrder::Chair), &IZorp::GetChair_Coins, Payment::Money, 399},
        {IdOf(VehicleOrder::Formula), &IZorp::GetFormulaCar_Coins, Payment::Money, 1000},
    };
}

TexturePtr VehiclePicture(const VehicleRow& row)
{
    // Rendered at 160 by 96 and shown at 88 by 54: nearly the same shape, with spare pixels for
    // larger displays.
    const PictureSetup setup{
        .width = 160, .height = 96, .rotation = Euler(18, 215, 0), .lens = {.fieldOfView = 22}, .fill = 0.9f};
    // The lambda holds a reference to the row, not a copy, so the row must still exist whenever
    // the picture is made.
    return MakePicture(setup, [&row] { return PortraitOf(row); });
}

// The icon markup stays in the returned string for the text widget to draw. An order of
// MoneyThenVideo at 400 gives "400$ + <icon=play-circle>".
std::string PriceTag(const Order& order)
{
    switch (order.payment) {
    case Payment::Video: return "<icon=play-circle> Video";
    case Payment::Money: return fmt::format("{}$", order.price);
    case Payment::MoneyThenVideo: return fmt::format("{}$ + <icon=play-circle>", order.price);
    }
    // The three payments return above, so a new enumerator without a case would end here with a
    // blank tag.
    return {};
}

/// A row of a shop: the vehicle's picture, its name and what it costs. The player clicks "<vehicle> order".
void AddOrderRow(IZorp& phone, Parent list, const Order& order)
{
    // The id is used directly as the catalogue's subscript, so an entry in the shop tables must
    // name a vehicle that the catalogue holds.
    const VehicleRow& row = VehicleCatalogue()[order.id];
    const std::string vehicle(row.name);
    Image& card = Card(list, vehicle + " order", Sized(kRowWidth, kRowHeight), kPaper);
    const Box picture = At(side::kLeft, {6, 0}, {88, 54});
    // A vehicle that doesn't count as a ground vehicle gets a ready-made icon in the same box, and
    // no portrait is rendered for it.
    if (row.IsGroundVehicle())
        Photo(card, "Picture", picture, VehiclePicture(row)).cornerRadius = 8.0f;
    else
        Icon(card, "Picture", picture, "airplane", kBlue);
    Text(card, "Vehicle", At(side::kTopLeft, {100, -6}, {136, 28}), vehicle, 21, kInk, side::kLeft);
    // Purple marks a pure video order; green marks one that costs money, even if a video follows.
    Text(card, "Price", At(side::kBottomLeft, {100, 6}, {136, 24}), PriceTag(order), 18,
         order.payment == Payment::Video ? kPurple : Color::Hex(0x2E8B45), side::kLeft);
    // The button goes on the card's own object, which makes the whole row the click target rather
    // than a part of it.
    card.Owner().Add<Button>().onClick = Call(phone, order.click);
}

/// A screen of the phone, with a title and a way back to the home screen.
Image& AddApp(Parent screen, const std::string& name, const std::string& title, std::function<void()> close)
{
    // Filling the parent lets an open app cover the entire home screen, so the home screen needn't
    // be hidden.
    Image& app = Shape(screen, name, Fill(), kPaper, 18.0f);
    Shape(app, name + " bar", {side::kTopLeft, side::kTopRight, side::kTop, {}, {0, 52}}, kInk, 18.0f);
    Text(app, name + " title", At(side::kTop, {16, -10}, {190, 34}), title, 26, kYellow);
    PushButton(app, name + " back", At(side::kTopLeft, {8, -8}, {36, 36}),
               {.icon = "arrow-left", .color = kMuted, .key = Key::Backspace}, std::move(close));
    // Hidden before the caller adds the app's content, so that content is built under a parent
    // that is already hidden.
    Hidden(app);
    return app;
}

/// The button "<label> app".
void AddAppIcon(Parent grid, const std::string& label, const std::string& icon, Color color,
                std::function<void()> onClick)
{
    const std::string name = label + " app";
    // The cell's name matters: AddHomeScreen finds "Messages app cell" by it to attach a badge. Of
    // the 96 height, the button takes 66 and the label 24, leaving 6 between them.
    Widget& cell = Add(grid, name + " cell", Sized(kAppSize + 10, kAppSize + 30));
    PushButton(cell, name, At(side::kTop, {}, Vec2{kAppSize}), {.icon = icon, .color = color}, std::move(onClick));
    Text(cell, name + " label", At(side::kBottom, {}, {kAppSize + 10, 24}), label, 18);
}

Object& Badge(Parent parent, const std::string& name, const Box& box)
{
    Image& badge = Disc(parent, name, box, kRed);
    Text(badge, name + " count", Fill(), "1", 15);
    return Hidden(badge);
}

void AddCarApp(IZorp& phone, Parent screen)
{
    Image& app = AddApp(screen, "Cars", "Order a ride", Call(phone, &IZorp::Click_OpenCarApp, false));
    // The 60 keeps the list clear of the title bar, which is 52 high.
    ScrollList& list = List(app, "Car list", Fill(6, 6, 0, 60));
    // The rows appear in the order of the table. The temporary vector lives until the loop ends,
    // so the reference to each order stays valid.
    for (const Order& order : CarOrders())
        AddOrderRow(phone, *list.content, order);
    phone.carApp = app.Owner();
}

void AddCoinApp(IZorp& phone, Parent screen)
{
    Image& app = AddApp(screen, "Coins", "Coins", Call(phone, &IZorp::Click_OpenCoinApp, false));
    Stack& column = Column(app, "Coin rows", At(side::kTop, {0, -66}, {kRowWidth, 0}), 8);
    // The 200 is just wording: Click_GetFreeCoins is called without an amount, so the label has to
    // be kept in step with it by hand.
    PushButton(column, "Free coins", Sized(kRowWidth, 52), {"Free 200$", "gift", kGreen},
               Call(phone, &IZorp::Click_GetFreeCoins));
    for (const Order& order : CoinShop())
        AddOrderRow(phone, column, order);
    phone.coinApp = app.Owner();
}

void AddCheatApp(UIManager& hud, IZorp& phone, Parent screen)
{
    Image& app = AddApp(screen, "Cheats", "Cheats", Call(phone, &IZorp::Click_OpenCheatsApp, false));
    Icon(app, "Cheat mask", At(side::kTop, {0, -70}, {90, 90}), "emoticon-devil", kPurple);
    Paragraph(app, "Cheat hint", At(side::kTop, {0, -168}, {230, 60}), "Type a secret word, then press Enter.", 19);
    TextField& field = Field(app, "Cheat word", At(side::kTop, {0, -236}, {236, 48}), "secret word", Key::Return);
    field.maxLength = 24;
    // The submitted text is ignored because ProcessEnteredCheat takes no argument. The Enter
    // button below calls the same method, and the field itself is handed on as hud.cheatInput.
    field.onSubmit = [phone = Ref<IZorp>(phone)](const std::string&) { phone->ProcessEnteredCheat(); };
    PushButton(app, "Enter cheat", At(side::kTop, {0, -300}, {170, 52}), {"Enter", "keyboard-return", kPurple},
               Call(phone, &IZorp::ProcessEnteredCheat));
    hud.cheatInput = field;
    phone.cheatApp = app.Owner();
}

// Builds an offer card and returns it hidden. Both offers call UnlockQuest without an argument, so
// the call itself doesn't tell which card was pressed.
Object& AddOffer(IZorp& phone, Parent column, const std::string& name, const std::string& words)
{
    Image& card = Card(column, name, Sized(kRowWidth, 132), kWhite);
    Icon(card, "Sender", At(side::kTopLeft, {10, -10}, {34, 34}), "message-text", kBlue);
    Paragraph(card, "Offer text", At(side::kTop, {20, -8}, {190, 62}), words, 18, kInk, side::kLeft);
    PushButton(card, name + " unlock", At(side::kBottom, {0, 10}, {200, 44}), {"Unlock quest", "play-circle", kPurple},
               Call(phone, &IZorp::UnlockQuest));
    return Hidden(card);
}

void AddMessagesApp(IZorp& phone, Parent screen)
{
    Image& app = AddApp(screen, "Messages", "Messages", Call(phone, &IZorp::Click_OpenMsgApp, false));
    Stack& column = Column(app, "Message list", At(side::kTop, {0, -66}, {kRowWidth, 0}), 10);
    phone.msgDM = AddOffer(phone, column, "Max's offer", "Max: I have a job for you. Good money, no questions.");
    phone.msgLZ = AddOffer(phone, column, "Vazuz's offer", "Vazuz: Psst! Want to earn a little something?");
    // Left visible while both offers start hidden, so the app begins in its empty state.
    phone.no_msgs = Text(column, "No messages", Sized(kRowWidth, 60), "No messages", 22, kMuted).Owner();
    phone.msgApp = app.Owner();
}

void AddHomeScreen(UIManager& hud, IZorp& phone, Parent screen)
{
    Text(screen, "Phone name", At(side::kTop, {0, -14}, {200, 30}), "ZorPhone", 24, kYellow);
    Stack& rows = Column(screen, "Apps", At(side::kTop, {0, -64}, {0, 0}), 14);
    Stack& first = Row(rows, "Apps 1", Sized(0, kAppSize + 30), 8);
    Stack& second = Row(rows, "Apps 2", Sized(0, kAppSize + 30), 8);
    AddAppIcon(first, "Cars", "car", kOrange, Call(phone, &IZorp::Click_OpenCarApp, true));
    AddAppIcon(first, "Coins", "cash-multiple", kGreen, Call(phone, &IZorp::Click_OpenCoinApp, true));
    AddAppIcon(first, "Cheats", "console", kPurple, Call(phone, &IZorp::Click_OpenCheatsApp, true));
    AddAppIcon(second, "Messages", "message-text", kBlue, Call(phone, &IZorp::Click_OpenMsgApp, true));
    // The camera has no app screen of its own: the phone is put away first, and then the selfie
    // camera opens.
    AddAppIcon(second, "Camera", "camera", kRed, [hud = Ref<UIManager>(hud), phone = Ref<IZorp>(phone)] {
        hud->ShowMobile(false);
        phone->OpenSelfieCamera(true);
    });
    // FindChild's result is dereferenced at once, so the Messages icon must already have been
    // added under exactly this name.
    phone.msgNotif1 =
        Badge(*second.Owner().FindChild("Messages app cell"), "Messages badge", At(side::kTopRight, {-2, 2}, {24, 24}));
    phone.msgNotif2 = Badge(screen, "Unread badge", At(side::kTopRight, {-10, -14}, {24, 24}));
}

} // namespace

void AddPhotoPreview(IZorp& phone, ShareImage& sharer, Parent parent, std::function<void(const std::string&)> notice)
{
    const DialogParts preview = Dialog(parent, "Photo", {760, 560}, "Nice shot!");
    // There is no picture yet. The widget is handed to the ShareImage component below as the place
    // for one.
    Image& photo = Photo(preview.card, "Photo picture", At(side::kTop, {0, -76}, {640, 360}), nullptr);
    photo.cornerRadius = 10.0f;
    Stack& buttons = Row(preview.card, "Photo buttons", At(side::kBottom, {0, 28}, {0, 52}), 16);
    // Send goes to the ShareImage component, while the other two buttons call the phone.
    PushButton(buttons, "Send photo", Sized(170, 52), {"Send", "send", kGreen, Key::Return},
               Call(sharer, &ShareImage::ShareScreenShot));
    PushButton(buttons, "Share screen", Sized(170, 52), {"Screen", "share-variant", kBlue, Key::S},
               Call(phone, &IZorp::SharePhoto));
    PushButton(buttons, "Close photo", Sized(170, 52), {"Close", "close", kRed, Key::Escape},
               Call(phone, &IZorp::ShowShareScreen, false));
    sharer.image = photo;
    sharer.showNotice = std::move(notice);
    phone.viewPic = Hidden(preview.root);
}

IZorp& AddPhone(UIManager& hud, Parent phoneBody, Parent overlays)
{
    Object& body = phoneBody.object;
    // Both components are created before any widget, since the builders below bind callbacks to
    // them. The body owns them, so the returned reference is good for as long as the body keeps
    // its IZorp.
    IZorp& phone = body.Add<IZorp>();
    ShareImage& sharer = body.Add<ShareImage>();
    Shape(body, "Phone case", Fill(), kCase, 40.0f).shadow = 6.0f;
    Image& screen = Shape(body, "Phone screen", Fill(kScreenInset.x, kScreenInset.y, kScreenInset.x, kScreenInset.y),
                          kScreen, 18.0f);
    Shape(body, "Phone speaker", At(side::kTop, {0, -20}, {70, 8}), kMuted, 4.0f);
    Disc(body, "Phone home", At(side::kBottom, {0, 8}, {28, 28}), kMuted);

    AddHomeScreen(hud, phone, screen);
    AddCarApp(phone, screen);
    AddCoinApp(phone, screen);
    AddCheatApp(hud, phone, screen);
    AddMessagesApp(phone, screen);
    // Built under the overlays rather than the body, because a 760 by 560 dialog isn't part of the
    // phone's own screen.
    AddPhotoPreview(phone, sharer, overlays,
                    [hud = Ref<UIManager>(hud)](const std::string& notice) { hud->ShowNotice(notice); });
    return phone;
}

} // namespace vex::ui
