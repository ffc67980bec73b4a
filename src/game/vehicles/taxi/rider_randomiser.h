#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

#include <array>

namespace vex {

class Figure;

/// Dresses a taxi rider at random: a hat, glasses, a moustache, a beard and a suit. It sits on the figure's body mesh.
/// The passenger in the taxi is dressed as the rider it picked up, and is undressed again when it is hidden.
class RiderRandomiser : public Component {
public:
    // Each entry 0 is an empty object: nothing worn.
    std::vector<Ref<Object>> Headwear;
    std::vector<Ref<Object>> Eyewear;
    std::vector<Ref<Object>> Moustaches;
    std::vector<Ref<Object>> Beards;
    int headId = 0;
    int eyeId = 0;
    int moustId = 0;
    int beardId = 0;
    TexturePtr cloths;
    Ref<Figure> mats;
    bool Pickup = true;             ///< A rider waiting at the kerb, not the passenger.
    std::array<int, 4> visualIds{}; ///< Head, eyes, moustache, beard: what is shown.

    void OnStart() override;
    void OnDisable() override;

    void SetVisuals(int head, int eye, int moustache, int beard, const TexturePtr& suit);
};

} // namespace vex
