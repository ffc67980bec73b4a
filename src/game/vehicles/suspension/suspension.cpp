/*
 * Holds the vehicle up on one wheel's spring and exchanges drive with that wheel. Each physics
 * step turns the wheel's contact distance into `compression` and `penetration`, and those into a
 * push away from the ground. Without a hard collider, an extra force can join in at the bottom of
 * the travel. A sleeping vehicle skips all of this, and a detached wheel gets no spring force.
 */
#include "game/vehicles/suspension/suspension.h"

#include "engine/base/log.h"
#include "game/vehicles/drivetrain/drive_force.h"
#include "game/vehicles/suspension/property_toggles.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {

void Suspension::OnStart()
{
    targetDrive = Get<DriveForce>();
    flippedSide = Dot(Forward(), vp->Right()) < 0.0f;
    flippedSideFactor = flippedSide ? -1.0f : 1.0f;
    initialRotation = Owner().LocalRotation();
    // Comes before `AddHardCollider`, which tilts the collider by `camberAngle` and
    // `flippedSideFactor`.
    UpdateCamber();
    if (generateHardCollider)
        AddHardCollider();
    steerRangeMax = std::max(steerRangeMin, steerRangeMax);
    properties = Get<SuspensionPropertyToggle>();
    UpdateProperties();
}

void Suspension::UpdateProperties()
{
    // In the order of Properties.
    static constexpr std::array kSwitches{&Suspension::steerEnabled,  &Suspension::steerInverted,
                                          &Suspension::driveEnabled,  &Suspension::driveInverted,
                                          &Suspension::ebrakeEnabled, &Suspension::skidSteerBrake};
    // The enum value is the index into `kSwitches`, so the two must change together. A property
    // listed twice ends with its later value.
    if (properties) {
        for (const auto& [property, toggled] : properties->properties)
            this->*kSwitches[static_cast<std::size_t>(property)] = toggled;
    }
}

void Suspension::AddHardCollider()
{
    Object& holder = Owner().AddChild("Compress Collider", {}, Euler(camberAngle, 0, -casterAngle * flippedSideFactor));
    holder.SetLayer(GlobalControl::ignoreWheelCastLayer);
    compressTr = holder;
    compressCol = holder.Add<CapsuleCollider>();
    compressCol->surface = GlobalControl::frictionlessMatStatic;
    compressCol->SetAxis(Axis::Y);
    compressCol->SetRadius(wheel->rimWidth * hardColliderRadiusFactor);
    compressCol->SetHeight(2.0f * wheel->RollingRadius());
    hardColliderRadiusFactorPrev = setHardColliderRadiusFactor = hardColliderRadiusFactor;
}

void Suspension::FitHardCollider()
{
    // A changed factor shows up for one step only: going from 1 to 1.2 leaves 1 and 1.2 here, and
    // the next call finds 1.2 in both.
    hardColliderRadiusFactorPrev = std::exchange(setHardColliderRadiusFactor, hardColliderRadiusFactor);
    if (setHardColliderRadiusFactor == hardColliderRadiusFactorPrev && !wheel->updatedSize && !wheel->updatedPopped)
        return;
    const float radius = wheel->actualRadius;
    const float width = wheel->rimWidth;
    // Lying across when the wheel is wider than it is tall.
    compressCol->SetAxis(width > radius ? Axis::Z : Axis::Y);
    compressCol->SetRadius((width > radius ? radius : width) * hardColliderRadiusFactor);
    compressCol->SetHeight(2.0f * (width > radius ? width : radius));
}

void Suspension::OnPhysicsStep()
{
    if (vp->IsAsleep())
        return;
    if (!vp->norm)
        return LogInfo("Norm Null is Suspension");
    upDir = Up();
    forwardDir = Forward();
    targetCompression = 1.0f;
    UpdateCamber();
    UpdateSpringVectors();
    UpdateCompression();
    if (wheel->grounded && wheel->connected)
        ApplySpring();
    if (compressCol)
        FitHardCollider();
    PassDrive();
}

void Suspension::OnFrame()
{
    UpdateCamber();
    // The lower range is negative and brings the sign itself, so a `steerAngle` of -0.5 with a
    // minimum of -30 gives -15.
    steerDegrees = std::abs(steerAngle) * (steerAngle > 0.0f ? steerRangeMax : steerRangeMin);
}

void Suspension::UpdateCamber()
{
    if (!solidAxleCamber || !oppositeWheel || !wheel->connected) {
        camberAngle = camberCurve.Evaluate(wheel->connected ? wheel->travelDist : targetCompression) + camberOffset;
    } else if (wheel->rim && oppositeWheel->wheel->rim) {
        const Vec3 axle = Owner().DirectionToLocal(oppositeWheel->wheel->rim->Position() - wheel->rim->Position());
        // On a level axle the opposite rim lies along local -z, where atan2(-1, 0) is -90 degrees,
        // and adding 90 makes that zero camber. If either rim is missing, the last angle stays.
        camberAngle = Degrees(std::atan2(axle.z, axle.y)) + 90.0f + camberOffset;
    }
}

void Suspension::UpdateSpringVectors()
{
    const float caster = flippedSideFactor * std::sin(Radians(casterAngle));
    const float side = std::sin(Radians(sideAngle));
    maxCompressPoint = Position();
    springDirection =
        Normalized(Owner().DirectionToWorld({-caster, std::max(std::abs(caster), std::abs(side)) - 1.0f, -side}));
}

void Suspension::UpdateCompression()
{
    if (!wheel->connected) {
        compression = detachedCompression;
        penetration = 0.0f;
        return;
    }
    const float distance = wheel->contactPoint.distance;
    // A distance of 0.1 in a travel of 0.4 gives 0.25. A suspension without travel counts as fully
    // compressed, which also avoids dividing by zero.
    compression = suspensionDistance > 0.0f ? Clamp(distance / suspensionDistance, 0.0f, targetCompression) : 0.0f;
    penetration = std::min(distance, 0.0f);
}

void Suspension::ApplySpring()
{
    const WheelContact& contact = wheel->contactPoint;
    const Vec3 point = applyForceAtGroundContact ? contact.point : wheel->Position();
    const float risingSpeed = SpeedAlongGroundNormal(Position());

    if (suspensionDistance > 0.0f) {
        const Vec3 normal = vp->norm->Forward();
        // The fifth power drops the normal quickly as the vehicle leans: at 60 degrees 0.5 becomes
        // about 0.03, so the push is almost wholly along `upDir`.
        const Vec3 direction =
            leaningForce ? Lerp(upDir, normal, std::abs(std::pow(Dot(normal, vp->upDir), 5.0f))) : normal;
        const float spring = std::pow(springForceCurve.Evaluate(1.0f - compression), std::max(springExponent, 1.0f));
        const float damping = Clamp(risingSpeed, -1.0f, 1.0f) * springDampening;
        // A compression of 0.25 on a straight curve with an exponent of 2 gives about 0.56. Rising
        // at 0.5 with a dampening of 0.2 takes off 0.1, and sinking would add it.
        // `targetCompression` is 1 by now, so its term is zero.
        const Vec3 force = direction * (springForce * (spring - (1.0f - targetCompression) - damping));
        if (!IsFinite(force)) {
            LogInfo("Applied Suspension force is NAN");
        } else {
            Accelerate(force, point);
            if (const Ref<Body> ground = contact.col ? contact.col->AttachedBody() : nullptr)
                ground->AddForceAt(-force, contact.point, Push::Acceleration);
        }
    }
    if (compression == 0.0f && !generateHardCollider && applyHardContactForce)
        ApplyHardContact(risingSpeed, point);
}

void Suspension::ApplyHardContact(float risingSpeed, Vec3 point)
{
    // Neither part is above zero, so the push points away from the ground. Sinking at 5 with a
    // sensitivity of 2 and a time factor of 1 is held to -2, and a penetration of -0.1 makes it
    // -2.1.
    const float sinking = Clamp(risingSpeed, -hardContactSensitivity * TimeMaster::fixedTimeFactor, 0.0f) + penetration;
    // Along the ground's normal: the suspension's own forward axis would shove the vehicle sideways.
    Accelerate(vp->norm->Forward() * (-sinking * hardContactForce * Clamp01(TimeMaster::fixedTimeFactor)), point);
}

void Suspension::PassDrive()
{
    if (!wheel->connected) {
        // With the wheel gone, the drive gets its own speed back as feedback, so the two agree.
        targetDrive->feedbackRPM = targetDrive->rpm;
    } else if (wheel->targetDrive) {
        targetDrive->active = driveEnabled;
        targetDrive->feedbackRPM = wheel->targetDrive->feedbackRPM;
        wheel->targetDrive->SetDrive(*targetDrive);
    }
}

} // namespace vex
