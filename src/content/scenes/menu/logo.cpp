/*
 * Builds the title as one tilted group: a ribbon with the motto goes in first, then seven separate
 * letters over it, each with its own offset and angle.
 */
#include "content/scenes/menu/logo.h"

namespace vex {

Widget& AddLogo(ui::Parent parent, const ui::Box& box, std::string motto)
{
    using namespace ui;
    struct Letter {
        const char* text;
        float x;
        float tilt;
    };
    constexpr Letter kLetters[] = {{"V", -238, 7}, {"E", -164, -3}, {"X", -88, 5}, {"M", 2, -3},
                                   {"O", 94, 4},   {"O", 172, -5},  {"R", 248, 5}};

    Widget& logo = Add(parent, "Logo", box);
    Image& ribbon = Card(logo, "Ribbon", Centered({10, -62}, {420, 48}), kRed);
    Text(ribbon, "Motto", Fill(6), std::move(motto), 27);
    for (const auto& [text, x, tilt] : kLetters) {
        // The tilt is added to the height as well as the angle, so V sits at y 31 and the second O
        // at 19.
        Label& letter = Text(logo, "Letter", Centered({x, 24 + tilt}, {140, 140}), text, 124, kYellow);
        letter.outline = 8.0f;
        letter.shadow = 9.0f;
        letter.Owner().SetLocalEulerAngles({0, 0, tilt});
    }
    logo.Owner().SetLocalEulerAngles({0, 0, 3});
    return logo;
}

} // namespace vex
