#pragma once

#include "game/vehicles/root/vehicle_part.h"
#include "game/vehicles/stunts/stunt_manager.h"

namespace vex {

class Label;

/// Watches for drifts, jumps and flips, describes them, refills the boost tank, and hands their scores to the HUD.
class StuntDetect : public VehiclePart {
public:
    bool detectDrift = true;
    bool detectJump = true;
    bool detectFlips = true;
    Ref<Motor> engine; ///< Whose tank stunts refill. May be empty.

    float score = 0.0f; ///< Not yet handed over.
    bool drifting = false;
    bool dejaVu = false;     ///< The drift has become a long one.
    std::string stuntString; ///< What is going on, for the HUD.

    void OnEnable() override;
    void OnPhysicsStep() override;

    void ResetScore();
    void UpdateScore(const std::string& text);
    void UpdateNos();
    /// Puts what is going on into a HUD's caption, and leaves a finished stunt there a moment. `shownFor` is the
    /// caption's own clock.
    void Caption(Label& caption, float& shownFor) const;

private:
    void DetectDrift();
    void ForgetDrift();
    void DetectJump();
    void ForgetJump();
    void TrackFlips();
    void DescribeFlips();
    void PayFlips();
    void ForgetFlips();
    void PayScore();
    void AddBoost(float amount);

    std::vector<Stunt> stunts;           ///< Under way.
    std::vector<std::size_t> doneStunts; ///< Those of `stunts` that are whole, in the order they became so.
    float driftDist = 0.0f;
    float driftScore = 0.0f;
    float endDriftTime = 0.0f;
    float jumpDist = 0.0f;
    float jumpTime = 0.0f;
    Vec3 jumpStart;
    std::string driftString;
    std::string jumpString;
    std::string flipString;
};

} // namespace vex
