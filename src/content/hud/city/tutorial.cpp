/*
 * Builds the "How to play" dialog from a table of pages. Pages supplies the wording, AddPage turns
 * one entry into a sheet, and AddTutorial stacks the sheets on one card and collects them in
 * hud.tutPages. A single sheet is active at the start, and the arrow buttons call NavTutorial with
 * a step of -1 or 1.
 */
#include "content/hud/city/parts.h"

namespace vex::ui {
namespace {

// The text is a bare pointer, so it must point to something that outlives the page, such as the
// string literals used in Pages.
struct Lesson {
    std::vector<Key> keys;
    const char* text;
};

struct Page {
    const char* title;
    const char* icon;
    Color color;
    std::vector<Lesson> lessons;
    const char* tip;
};

std::vector<Page> Pages()
{
    const std::vector<Key> wasd{Key::W, Key::A, Key::S, Key::D};
    return {
        {"Getting about",
         "walk",
         kGreen,
         {{wasd, "Walk (or use the arrows)"},
          {{Key::MouseMiddle}, "Move the mouse to look"},
          {{Key::Space}, "Jump"},
          {{Key::F}, "Use, grab, buy or get in"},
          {{Key::M}, "Map"},
          {{Key::Escape}, "Pause"}},
         "Nothing saves by itself: walk into a save point <icon=content-save> before you leave."},
        {"Causing trouble",
         "target",
         kRed,
         {{{Key::MouseLeft}, "Slap, shoot or throw"},
          {{Key::MouseRight}, "Aim"},
          {{Key::Q, Key::E}, "Change weapon"},
          {{Key::X}, "Special power"},
          {{Key::Tab}, "Phone: jobs, cars and selfies"},
          {{Key::Digit1, Key::Digit2}, "Change character"}},
         "Mischief earns stars ★. Keep away from the guards and they will give up."},
        {"Driving",
         "car",
         kBlue,
         {{wasd, "Drive, brake and steer"},
          {{Key::Space}, "Handbrake"},
          {{Key::LeftShift}, "Nitro, if fitted"},
          {{Key::C}, "Change camera"},
          {{Key::Tab}, "Stunt mode"},
          {{Key::LeftShift, Key::E}, "Bail out"}},
         "Upside down? It happens to the best of us. Press R."},
        {"Flying",
         "airplane",
         kPurple,
         {{wasd, "Tilt"},
          {{Key::Space}, "Climb, or more throttle"},
          {{Key::LeftCtrl}, "Sink, or less throttle"},
          {{Key::Q, Key::E}, "Turn"},
          {{Key::MouseLeft, Key::MouseRight}, "Guns and rockets"},
          {{Key::F}, "Get out (land first)"}},
         "Need the mouse pointer back? Right Shift lets go of it, and takes it again."},
    };
}

// The number counts from 1 and is used for the sheet's name, its "1 / 4" label and the choice of
// the sheet that starts active.
Object& AddPage(Parent card, const Page& page, int number, int count)
{
    Widget& sheet = Add(card, fmt::format("Page {}", number));
    Image& badge = Card(sheet, "Badge", At(side::kTopLeft, {36, -60}, {230, 276}), page.color);
    Icon(badge, "Emblem", Centered({0, 28}, {150, 150}), page.icon);
    Text(badge, "Topic", At(side::kBottom, {0, 28}, {200, 40}), page.title, 30);

    // There is room for six lessons: 6 × 35 + 5 × 11 = 265, which ends 331 down. The tip box
    // starts at 504 - 98 - 46 = 360, so a seventh, ending at 377, would run into it.
    Stack& lessons = Column(sheet, "Lessons", At(side::kTopLeft, {280, -66}, {480, 0}), 11);
    for (const Lesson& lesson : page.lessons) {
        Widget& line = Add(lessons, "Lesson", Sized(480, 35));
        // Anchored at the left but with its pivot at the right, so the caps grow leftwards from
        // 160 and end at the same place however many keys there are. The meaning starts 18 further
        // on.
        Stack& keys = Row(line, "Keys", {side::kLeft, side::kLeft, side::kRight, {160, 0}, {0, 35}}, 3);
        for (const Key key : lesson.keys)
            Cap(keys, key, Sized(0, 35));
        Text(line, "Meaning", Fill(178, 0, 0, 0), lesson.text, 24, kInk, side::kLeft);
    }
    Paragraph(Shape(sheet, "Tip box", At(side::kBottom, {0, 98}, {728, 46}), kWell, 12), "Tip", Fill(12, 2, 12, 2),
              page.tip, 20);
    // Fits between the arrow buttons: the left one ends at 36 + 54 = 90, this box spans 98 to 178,
    // and the right one starts at 180.
    Text(sheet, "Page number", At(side::kBottomLeft, {98, 26}, {80, 52}), fmt::format("{} / {}", number, count), 24,
         kInk);
    sheet.Owner().SetActive(number == 1);
    return sheet.Owner();
}

} // namespace

void AddTutorial(UIManager& hud, Parent parent)
{
    const DialogParts tutorial = Dialog(parent, "Tutorial", {800, 504}, "How to play");
    tutorial.root.claim = Claim::Keyboard;
    const std::vector<Page> pages = Pages();
    // The page number comes from the size of tutPages before the new sheet is added, so the list
    // must be empty at the start for the first page to be number 1 and therefore active.
    for (const Page& page : pages)
        hud.tutPages.emplace_back(
            AddPage(tutorial.card, page, static_cast<int>(hud.tutPages.size()) + 1, static_cast<int>(pages.size())));

    PushButton(tutorial.card, "Previous page", At(side::kBottomLeft, {36, 26}, {54, 54}),
               {.icon = "chevron-left", .key = Key::Left}, Call(hud, &UIManager::NavTutorial, -1));
    PushButton(tutorial.card, "Next page", At(side::kBottomLeft, {180, 26}, {54, 54}),
               {.icon = "chevron-right", .key = Key::Right}, Call(hud, &UIManager::NavTutorial, 1));
    // Shared by the two closing buttons. It is the same method that the pause menu calls with true
    // to open the dialog.
    const auto close = Call(hud, &UIManager::ShowTutorial, false);
    PushButton(tutorial.card, "Close tutorial", At(side::kBottomRight, {-36, 26}, {220, 54}),
               {"Let's go!", "check", kGreen, Key::Return}, close);
    PushButton(tutorial.card, "Skip tutorial", Around(side::kTopRight, {-14, -14}, {48, 48}),
               {.icon = "close", .color = kRed, .key = Key::Escape}, close);
    // Hiding the root leaves the first sheet's own active state alone, so that sheet is the one
    // seen when the dialog is shown.
    hud.Tutorial = Hidden(tutorial.root);
}

} // namespace vex::ui
