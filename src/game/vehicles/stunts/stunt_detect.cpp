/*
 * Watches the vehicle's motion on each physics step and pays for drifts, jumps and flips in score
 * and engine boost. Each kind builds up its own totals while it lasts and adds them to `score`
 * when it ends, after which `PayScore` sends that to the HUD and empties it. A crash goes to the
 * Forget methods instead, so a stunt under way earns no score. `stuntString` is put together last,
 * from the texts the detectors left.
 */
#include "game/vehicles/stunts/stunt_detect.h"

#include "engine/ui/label.h"
#include "game/core/hud/ui_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/vehicles/drivetrain/motor.h"

namespace vex {
namespace {

constexpr float kDriftSpeed = 5.0f; ///< Sideways.
constexpr float kLongDrift = 30.0f;
constexpr float kDriftBoostScale = 0.0002f;
constexpr float kAirBoostScale = 0.01f;
constexpr float kCaptionTime = 2.0f; ///< Seconds that a finished stunt stays on the HUD.

/// Rounded, with commas between the thousands.
std::string Grouped(float amount)
{
    std::string digits = std::to_string(std::lround(amount));
    // Works from the right, so a new comma never shifts the places still to come: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(at, ",");
    return digits;
}

} // namespace

void StuntDetect::OnEnable()
{
    ForgetJump();
}

void StuntDetect::OnPhysicsStep()
{
    if (detectDrift && !vp->crashing)
        DetectDrift();
    else
        ForgetDrift();

    if (detectJump && !vp->crashing)
        DetectJump();
    else
        ForgetJump();

    if (!detectFlips || vp->crashing)
        ForgetFlips();
    else if (vp->groundedWheels == 0)
        TrackFlips();
    else
        PayFlips();

    const char* joiner = jumpString.empty() || flipString.empty() ? "" : " + ";
    stuntString = vp->crashing ? "Crashed" : driftString + jumpString + joiner + flipString;
}

void StuntDetect::DetectDrift()
{
    const float slide = std::abs(vp->localVelocity.x);
    // Leaving the ground ends a drift at once, while a slide that slows to `kDriftSpeed` only
    // starts the countdown. Until that runs out the drift keeps earning, and a new slide refills
    // it.
    if (vp->groundedWheels == 0)
        endDriftTime = 0.0f;
    else if (slide > kDriftSpeed)
        endDriftTime = StuntManager::driftConnectDelayStatic;
    else
        endDriftTime = std::max(endDriftTime - ReferenceSteps(), 0.0f);
    drifting = endDriftTime > 0.0f;

    if (!drifting) {
        score += driftScore;
        if (driftScore > 0.0f)
            PayScore();
        dejaVu = false;
        return ForgetDrift();
    }
    driftScore += StuntManager::driftScoreRateStatic * slide * ReferenceSteps();
    driftDist += vp->velMag * PhysicsStep();
    driftString = "Drift: " + Grouped(driftDist) + " m";
    if (driftDist > kLongDrift)
        dejaVu = true;
    AddBoost(StuntManager::driftBoostAddStatic * slide * kDriftBoostScale * ReferenceSteps());
}

void StuntDetect::ForgetDrift()
{
    drifting = false;
    driftDist = driftScore = 0.0f;
    driftString.clear();
}

void StuntDetect::DetectJump()
{
    const float boostRate = StuntManager::jumpBoostAddStatic * kAirBoostScale * ReferenceSteps();
    if (vp->groundedWheels == 0) {
        jumpDist = Distance(jumpStart, Position());
        jumpTime += PhysicsStep();
        jumpString = "跳跃: " + Grouped(jumpDist) + " m";
        return AddBoost(boostRate);
    }
    score += (jumpDist + jumpTime) * StuntManager::jumpScoreRateStatic;
    if (jumpDist > 0.0f)
        PayScore();
    if (engine)
        engine->boost += (jumpDist + jumpTime) * boostRate;
    ForgetJump();
}

void StuntDetect::ForgetJump()
{
    // Runs on each grounded step as well, so `jumpStart` trails the vehicle and is left at the
    // last place where a wheel touched.
    jumpStart = Position();
    jumpDist = jumpTime = 0.0f;
    jumpString.clear();
}

void StuntDetect::TrackFlips()
{
    const Vec3 axis = Normalized(vp->localAngularVel);
    // The dot product of two unit vectors is a cosine, so a precision of 0.8 accepts a spin within
    // about 37 degrees of the axis. Spinning the other way makes it negative and needs its own
    // entry.
    const auto matches = [axis](const Stunt& stunt) { return Dot(axis, stunt.rotationAxis) >= stunt.precision; };
    for (const Stunt& known : StuntManager::stuntsStatic) {
        if (matches(known) && std::ranges::find(stunts, known.name, &Stunt::name) == stunts.end())
            stunts.emplace_back(known).progress = 0.0f;
    }
    // `doneStunts` keeps indices because `stunts` may move its elements as it grows. They hold
    // until `ForgetFlips` clears both lists together.
    for (std::size_t i = 0; i < stunts.size(); ++i) {
        if (matches(stunts[i]))
            stunts[i].progress += Length(rb->AngularVelocity()) * PhysicsStep();
        if (stunts[i].WholeTurns() >= 1 && std::ranges::find(doneStunts, i) == doneStunts.end())
            doneStunts.push_back(i);
    }
    DescribeFlips();
}

void StuntDetect::DescribeFlips()
{
    flipString.clear();
    for (const std::size_t done : doneStunts) {
        const Stunt& stunt = stunts[done];
        flipString += (flipString.empty() ? "" : " + ") + stunt.name;
        if (stunt.WholeTurns() >= 2)
            flipString += fmt::format(" x{}", stunt.WholeTurns());
    }
}

void StuntDetect::PayFlips()
{
    for (const Stunt& stunt : stunts) {
        // Longer spins gain twice: 720 degrees with a multiplier of 1 and a threshold of 360 score
        // 720 * 2 * `scoreRate`. An unfinished turn scores nothing but still earns boost.
        const float weight = Degrees(stunt.progress) * stunt.multiplier;
        score += weight * stunt.scoreRate * static_cast<float>(stunt.WholeTurns());
        PayScore();
        AddBoost(weight * stunt.boostAdd * kAirBoostScale);
    }
    ForgetFlips();
}

void StuntDetect::ForgetFlips()
{
    stunts.clear();
    doneStunts.clear();
    flipString.clear();
}

void StuntDetect::PayScore()
{
    UpdateScore("分数: " + Grouped(score));
    // Has to follow `UpdateScore`, which passes `score` itself along with the text.
    score = 0.0f;
}

void StuntDetect::AddBoost(float amount)
{
    if (!engine)
        return;
    engine->boost += amount;
    UpdateNos();
}

void StuntDetect::ResetScore()
{
    driftScore = score = 0.0f;
    ForgetFlips();
}

void StuntDetect::UpdateScore(const std::string& text)
{
    if (UIManager::Instance)
        UIManager::Instance->UpdateScore(text, score);
    else if (MPUIManager::Instance)
        MPUIManager::Instance->UpdateScore(text, score);
}

void StuntDetect::Caption(Label& caption, float& shownFor) const
{
    if (!stuntString.empty()) {
        shownFor = kCaptionTime;
        caption.text = stuntString;
        return;
    }
    // With nothing going on, the old text stays in the caption while its clock runs down.
    shownFor = std::max(shownFor - FrameTime(), 0.0f);
    if (shownFor == 0.0f)
        caption.text.clear();
}

void StuntDetect::UpdateNos()
{
    if (UIManager::Instance)
        UIManager::Instance->UpdateNos(engine->boost);
    else if (MPUIManager::Instance)
        MPUIManager::Instance->UpdateNos(engine->boost);
}

} // namespace vex
