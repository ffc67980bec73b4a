#pragma once

#include "engine/scene/object.h"

namespace vex {

class SoundSource;

/// The car dealer: drive onto his lot and he makes an offer for the car, which the player takes or leaves.
class CarDealer : public Component {
public:
    Ref<Object> carStage; ///< Where the car on offer stands.
    Ref<Object> salesman; ///< Shown for the length of a deal.
    Ref<SoundSource> salesmanVoice;
    Ref<Object> sellUi;
    int currentOffer = 0;
    Ref<Object> carToSell;

    void OnTriggerEnter(Collider& other) override;

    void ShowDeal();
    void ShowUI();
    /// Sells the car for `currentOffer`, or keeps it.
    void CompleteDeal(bool acceptOffer);
};

} // namespace vex
