#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The probe along the first-person view. It decides which context buttons the HUD shows, and tells their handlers
/// what is being looked at.
class Grabber : public Component {
public:
    int grabDistance = 20; ///< World units.
    LayerMask grabLayer = kAllLayers;
    LayerMask focusLayer = kAllLayers;
    bool IsGrabbing = false;
    bool offersButtons = true; ///< Off where no city HUD shows the offers, as in a match.

    void OnStart() override;

    Ref<Object> GetObjectInView() const;
    /// What the selfie camera should focus on.
    Ref<Object> GetObjecttoFocus() const;
    void CheckPickup();
};

} // namespace vex
