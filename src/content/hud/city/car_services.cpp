/*
 * Builds the screens of the car studio and the car dealer, and fills in the fields through which
 * CarStudio, CarDealer and UIManager can drive them later. The studio has one card with five
 * menus, of which one shows at a time: an overview leads to repair, paint, tyres and add-ons, and
 * each of those leads back. A press that changes menu swaps the panels first and then calls the
 * CarStudio method that goes with it. The menus must all exist before the buttons between them are
 * made, because each such button keeps its own list of what to hide. Prices are written into the
 * labels once, while building.
 */
#include "content/hud/city/car_services.h"

#include "content/hud/city/parts.h"
#include "game/vehicles/garage/car_dealer.h"
#include "game/vehicles/garage/car_studio.h"

#include <fmt/format.h>

namespace vex::ui {
namespace {

/// In front of the HUD, whose messages still show through.
constexpr int kScreenOrder = 1;
constexpr Vec2 kMenuSize{430, 540};
constexpr float kRowHeight = 58.0f;
constexpr float kRowWidth = 340.0f;
constexpr Box kRow = Sized(kRowWidth, kRowHeight);
constexpr float kMarkSize = 30.0f;
constexpr float kMinTireSize = 0.6f;
constexpr float kMaxTireSize = 1.6f;

/// One of the menus on the studio's card. Showing it hides the others.
class Menus {
public:
    Object& Add(Parent card, const std::string& name)
    {
        Object& menu = ui::Add(card, name, Fill(30, 30, 30, 60)).Owner();
        // Only the first menu added stays active, since the list is still empty when it is tested,
        // so the overview has to come first. The test must stay above emplace_back, or no menu
        // would start visible.
        menu.SetActive(panels.empty());
        panels.emplace_back(menu);
        return menu;
    }

    // Returns a handler that leaves `menu` as the only active panel and then runs `then`. It
    // copies the list as it stands now, so a menu added later would not be hidden by it. The copy
    // also lets the handler outlive this Menus, which is a local of AddStudioMenus.
    std::function<void()> Opening(Object& menu, std::function<void()> then) const
    {
        return [panels = panels, menu = Ref<Object>(menu), then = std::move(then)] {
            for (const Ref<Object>& panel : panels)
                panel->SetActive(panel == menu);
            then();
        };
    }

    Object& Overview() const { return *panels.front(); }

private:
    std::vector<Ref<Object>> panels;
};

Label& Heading(Parent parent, const std::string& name, float y, std::string text)
{
    return Text(parent, name, At(side::kTop, {0, y}, {kRowWidth, 36}), std::move(text), 30, kInk);
}

Label& Mark(Parent parent, const std::string& name, const Box& box, std::string text)
{
    return Text(parent, name, box, "<icon=check-circle> " + std::move(text), kMarkSize, kGreen);
}

Button& AdButton(Parent parent, const Box& box, const std::string& name, std::function<void()> onClick)
{
    return PushButton(parent, name, box, {"Free with a video", "play-circle", kPurple, Key::V}, std::move(onClick));
}

/// A button whose own face goes when there is nothing to buy. Its children, in CarStudio's order, are the mark that
/// says so, the price, and the advert that pays instead.
Object& PurchaseSlot(Parent parent, const std::string& name, float y, const std::string& action, int price, Key key,
                     std::string owned, std::function<void()> buy, std::function<void()> buyWithAd)
{
    Image& face = Shape(parent, name, At(side::kTop, {0, y}, {kRowWidth, kRowHeight}), kGreen, kRowHeight * 0.3f);
    face.outline = 3.0f;
    face.shadow = 4.0f;
    Button& button = face.Owner().Add<Button>();
    button.key = key;
    button.onClick = std::move(buy);
    // The order of the next three calls fixes the places of the children. They are picked later
    // with kPriceChild and kAdChild, so a child put before or between them would shift what gets
    // hidden.
    Mark(face, name + " owned", Fill(), std::move(owned));
    Hint(face, name + " price", Sized(0, 34), {key}, fmt::format("{}  {}$", action, price));
    AdButton(face, At(side::kBottom, {0, -kRowHeight - 14}, {kRowWidth, 50}), name + " with ad", std::move(buyWithAd));
    return face.Owner();
}

Button& BackButton(Parent menu, std::function<void()> onClick)
{
    return PushButton(menu, "Back", At(side::kBottom, {0, 0}, {220, 52}),
                      {"Back", "arrow-left", kOrange, Key::Backspace}, std::move(onClick));
}

// `submenus` must come in the order repair, paint, tyres, add-ons, as the indices here tie each
// button to both a menu and a CarStudio method. A wrong order would still compile, and open the
// wrong menu.
void AddOverview(CarStudio& studio, Menus& menus, Object& overview, const std::array<Object*, 4>& submenus)
{
    Stack& choices = Column(overview, "Choices", At(side::kTop, {0, -10}, {}), 14);
    // The name serves as object name and label alike. Pressing Paint, say, activates *submenus[1]
    // alone and then calls ShowColorOptions.
    const auto add = [&](const std::string& name, std::string icon, Key key, Object& menu, void (CarStudio::*show)()) {
        PushButton(choices, name, kRow, {name, std::move(icon), kBlue, key}, menus.Opening(menu, Call(studio, show)));
    };
    add("Repair", "wrench", Key::Digit1, *submenus[0], &CarStudio::ShowRepairOptions);
    add("Paint", "format-paint", Key::Digit2, *submenus[1], &CarStudio::ShowColorOptions);
    add("Tyres", "radiobox-marked", Key::Digit3, *submenus[2], &CarStudio::ShowTireOptions);
    add("Add-ons", "rocket", Key::Digit4, *submenus[3], &CarStudio::ShowAddOnOptions);
    PushButton(choices, "Done", kRow, {"Done", "exit-to-app", kRed, Key::Escape}, Call(studio, &CarStudio::ExitGarage));
}

void AddRepairMenu(CarStudio& studio, Object& menu, const std::function<void()>& back)
{
    Heading(menu, "Repair title", 0, "Dents out, shine in");
    studio.repairBtn =
        PurchaseSlot(menu, "Repair", -60, "Repair", studio.priceRepair, Key::R, "Good as new!",
                     Call(studio, &CarStudio::TryRepairCar, false), Call(studio, &CarStudio::TryRepairCar, true));
    // It starts with nothing to repair: a car is shown to need it only once it has been looked at.
    studio.repairBtn->Get<Image>()->SetEnabled(false);
    // Only the components are switched off, not the slot's object, so the "Good as new!" mark
    // among its children still shows. Price and advert are whole objects and are hidden as such.
    studio.repairBtn->Get<Button>()->SetEnabled(false);
    studio.repairBtn->Child(CarStudio::kPriceChild)->SetActive(false);
    studio.repairBtn->Child(CarStudio::kAdChild)->SetActive(false);
    BackButton(menu, back);
}

void AddPaintMenu(CarStudio& studio, Object& menu, const std::function<void()>& back)
{
    Object& choices = Add(menu, "Paint choices", Fill(0, 70, 0, 0)).Owner();
    Heading(choices, "Paint title", 0, "Pick a colour");
    PushButton(choices, "Previous colour", At(side::kTop, {-120, -70}, {72, 72}),
               {.icon = "chevron-left", .color = kBlue, .key = Key::Left},
               Call(studio, &CarStudio::ChangeColor, false));
    PushButton(choices, "Next colour", At(side::kTop, {120, -70}, {72, 72}),
               {.icon = "chevron-right", .color = kBlue, .key = Key::Right},
               Call(studio, &CarStudio::ChangeColor, true));
    Button& buy = PushButton(choices, "Buy colour", At(side::kTop, {0, -170}, kRow.size),
                             {fmt::format("Paint it  {}$", studio.pricePaint), "palette", kGreen, Key::B},
                             Call(studio, &CarStudio::TryBuyColor, false));
    AdButton(buy, At(side::kBottom, {0, -kRowHeight - 14}, {kRowWidth, 50}), "Colour with ad",
             Call(studio, &CarStudio::TryBuyColor, true));
    // The advert button is a child of this one, so showing or hiding colorBtn takes both along.
    studio.colorBtn = Hidden(buy);
    Mark(choices, "Colour owned", At(side::kTop, {0, -180}, {kRowWidth, 40}), "This one's yours");
    studio.oneColor = Hidden(Paragraph(choices, "One colour", At(side::kTop, {0, -250}, {kRowWidth, 70}),
                                       "This beauty only comes in one colour. A classic!", 24));
    // Leaving has to pass through VerifyColorPurchase before the overview comes up, so this menu
    // wraps `back` instead of handing it on. The lambda holds a copy of `back`, as the reference
    // need not outlast the building.
    BackButton(menu, [studio = Ref<CarStudio>(studio), back] {
        studio->VerifyColorPurchase();
        back();
    });
}

// Makes one of the two size sliders; the caller stores it in the studio. Its handlers read both
// sliders from there, so frontWheelSlider and rearWheelSlider must both be set before either is
// moved.
Slider& TireSlider(CarStudio& studio, Object& choices, const std::string& name, float y, Key lower, Key raise)
{
    Slider& slider =
        SliderBar(choices, name, At(side::kTop, {0, y}, {kRowWidth - 40, 28}),
                  {.min = kMinTireSize, .max = kMaxTireSize, .value = 1, .lowerKey = lower, .raiseKey = raise});
    // The wheels follow the slider silently; letting go ticks, and prices what was chosen.
    slider.onChange = [studio = Ref<CarStudio>(studio)](float) {
        // The new value is not used, as it does not tell which axle it belongs to; both are read
        // afresh. With the front dragged to 1.3 and the rear left at 1, this passes (1.3, 1).
        studio->UpdateTireSize(studio->frontWheelSlider->Value(), studio->rearWheelSlider->Value());
    };
    slider.onHold = [studio = Ref<CarStudio>(studio)](bool isHeld) {
        if (isHeld)
            return;
        studio->ChangeTireSize();
        studio->ChecKTireSizeChange();
    };
    return slider;
}

void AddTireMenu(CarStudio& studio, Object& menu, const std::function<void()>& back)
{
    Object& choices = Add(menu, "Tyre choices", Fill(0, 70, 0, 0)).Owner();
    Heading(choices, "Front tyres title", 0, "Front tyres");
    studio.frontWheelSlider = TireSlider(studio, choices, "Front tyres", -40, Key::Q, Key::E);
    Heading(choices, "Rear tyres title", -80, "Rear tyres");
    studio.rearWheelSlider = TireSlider(studio, choices, "Rear tyres", -120, Key::A, Key::D);
    Heading(choices, "Camber title", -160, "Camber");
    Slider& camber =
        SliderBar(choices, "Camber", At(side::kTop, {0, -200}, {kRowWidth - 40, 28}),
                  {.min = -1, .max = 1, .value = 0, .color = kOrange, .lowerKey = Key::Z, .raiseKey = Key::C});
    // Camber has no onChange, so the wheels turn only when the slider is let go, unlike the sizes,
    // which follow the drag. The value runs from -1 to 1 and starts at 0.
    camber.onHold = [studio = Ref<CarStudio>(studio)](bool isHeld) {
        if (isHeld)
            return;
        studio->RotateTires(studio->wheelRotSlider->Value());
        studio->ChecKTireSizeChange();
    };
    studio.wheelRotSlider = camber;
    Mark(choices, "Tyres owned", At(side::kTop, {0, -255}, {kRowWidth, 40}), "These are yours");
    Button& buy = PushButton(choices, "Buy tyres", At(side::kTop, {0, -245}, kRow.size),
                             {fmt::format("Fit them  {}$", studio.priceTire), "cart", kGreen, Key::B},
                             Call(studio, &CarStudio::TryBuyTires, false));
    AdButton(buy, At(side::kBottom, {0, -kRowHeight - 14}, {kRowWidth, 50}), "Tyres with ad",
             Call(studio, &CarStudio::TryBuyTires, true));
    studio.buyTireBtn = Hidden(buy);
    // As with paint, the purchase is checked before the overview comes back.
    BackButton(menu, [studio = Ref<CarStudio>(studio), back] {
        studio->VerifyTirePurchase();
        back();
    });
}

void AddAddOnMenu(CarStudio& studio, Object& menu, const std::function<void()>& back)
{
    Heading(menu, "Nitro title", 0, "Nitro: go faster, briefly");
    studio.buyNosButton =
        PurchaseSlot(menu, "Nitro", -60, "Fit nitro", studio.priceNos, Key::N, "Nitro fitted",
                     Call(studio, &CarStudio::TryBuyNos, false), Call(studio, &CarStudio::TryBuyNos, true));
    Text(menu, "Horn", At(side::kTop, {0, -210}, {kRowWidth, 36}), "<icon=bullhorn> Horn: fitted as standard", 26,
         kMuted);
    BackButton(menu, back);
}

} // namespace

void AddStudioMenus(CarStudio& studio)
{
    Object& root = NewObject("Studio HUD");
    AddScreen(root, kScreenOrder);
    // Hidden layers nest here: the offer and the menus are each hidden inside a hidden parent, so
    // GarageUI has to be active before garageBtn or garageOptions can be seen.
    Object& studioUi = Hidden(Add(root, "Studio"));
    studio.GarageUI = studioUi;
    studio.garageBtn = AddOffer(Add(studioUi, "Studio offer", At(side::kBottom, {0, 200}, {})), "Customise",
                                {Key::Return}, "Pimp this ride", Call(studio, &CarStudio::EnterGarage));
    // AddOffer passes its keys to the prompt alone and leaves its button without one, so Return is
    // bound by hand.
    studio.garageBtn->Get<Button>()->key = Key::Return;

    Widget& options = Add(studioUi, "Studio menus");
    options.claim = Claim::Keyboard;
    studio.garageOptions = Hidden(options);
    Image& card = Card(options, "Studio card", At(side::kLeft, {kMargin, -50}, kMenuSize));
    Image& ribbon = Card(card, "Ribbon", Around(side::kTop, {}, {360, 62}), kOrange);
    ribbon.Owner().SetLocalEulerAngles({0, 0, 1.5f});
    Text(ribbon, "Studio title", Fill(16, 2, 16, 0), "Wheely Shiny", 38);

    Menus menus;
    Object& overview = menus.Add(card, "Overview");
    // All four are made before any handler, because Menus::Opening copies the list. Elements of a
    // braced list are evaluated left to right, so the menus are added in the order AddOverview
    // expects.
    const std::array submenus{&menus.Add(card, "Repair menu"), &menus.Add(card, "Paint menu"),
                              &menus.Add(card, "Tyre menu"), &menus.Add(card, "Add-on menu")};
    AddOverview(studio, menus, overview, submenus);
    const std::function<void()> back = menus.Opening(overview, Call(studio, &CarStudio::ExitGarage));
    AddRepairMenu(studio, *submenus[0], back);
    AddPaintMenu(studio, *submenus[1], back);
    AddTireMenu(studio, *submenus[2], back);
    AddAddOnMenu(studio, *submenus[3], back);
}

// The card goes to the dealer, while the label for the sum goes to the HUD, so both objects have a
// hand in showing an offer. The sum starts empty and needs filling before the card is shown.
void AddDealerMenu(CarDealer& dealer, UIManager& hud)
{
    Object& root = NewObject("Dealer HUD");
    AddScreen(root, kScreenOrder);
    Image& card = Card(root, "Dealer offer", At(side::kBottom, {0, 40}, {560, 190}));
    card.claim = Claim::Keyboard;
    dealer.sellUi = Hidden(card);
    Text(card, "Dealer line", At(side::kTop, {0, -18}, {500, 30}), "\"Lovely motor. I'll take it off your hands.\"", 24,
         kInk);
    hud.carOfferTxt = Text(card, "Offer", At(side::kTop, {0, -60}, {500, 50}), "", 44, kOrange);
    Stack& answers = Row(card, "Answers", At(side::kBottom, {0, 24}, {0, 56}), 20);
    PushButton(answers, "Sell", Sized(220, 56), {"Deal!", "cash", kGreen, Key::Return},
               Call(dealer, &CarDealer::CompleteDeal, true));
    PushButton(answers, "Keep it", Sized(220, 56), {"Keep it", "close-circle", kRed, Key::Backspace},
               Call(dealer, &CarDealer::CompleteDeal, false));
}

} // namespace vex::ui
