/*
 * Poses the visible pieces of a suspension on each frame. A part does one job, chosen in this
 * order: spanning two rims, following one rim, or reaching for a point on another object.
 * `OnStart` records the length and scale that stretching is measured against.
 */
#include "game/vehicles/suspension/suspension_part.h"

#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {

void SuspensionPart::OnStart()
{
    constexpr float kShortest = 0.01f;
    if (suspension) {
        suspension->movingParts.emplace_back(this);
        wheel = suspension->wheel;
    }
    initialConnectPoint = connectPoint;
    if (!isHub && connectObj) {
        // Kept above zero because `ReachForConnectPoint` divides by it: a part that starts 0.5
        // long and now has to reach 0.6 is scaled by 1.2.
        initialDist = std::max(Distance(Position(), connectObj->PointToWorld(connectPoint)), kShortest);
        initialScale = Owner().LocalScale();
    }
}

void SuspensionPart::OnFrame()
{
    if (solidAxle)
        SpanRims();
    else if (isHub)
        FollowRim();
    else if (connectObj)
        ReachForConnectPoint();
}

void SuspensionPart::FollowRim()
{
    const Object& rim = *wheel->rim;
    Owner().SetPose(rim.Position(), LookRotation(rim.Forward(), suspension->upDir));
    LeanWithCaster();
}

void SuspensionPart::ReachForConnectPoint()
{
    localConnectPoint = connectObj->PointToWorld(connectPoint);
    if (rotate) {
        Owner().LookAt(localConnectPoint, solidAxleConnector ? Owner().Parent()->Forward() : suspension->upDir);
        if (!solidAxleConnector)
            LeanWithCaster();
    }
    if (stretch)
        Owner().SetLocalScale(initialScale * Vec3{1.0f, 1.0f, Distance(Position(), localConnectPoint) / initialDist});
}

void SuspensionPart::SpanRims()
{
    wheelConnect1 = wheel1->rim->Position();
    wheelConnect2 = wheel2->rim->Position();
    parentUpDir = Owner().Parent()->Up();
    const Vec3 along = invertRotation ? wheelConnect2 - wheelConnect1 : wheelConnect1 - wheelConnect2;
    Owner().SetPose((wheelConnect1 + wheelConnect2) * 0.5f, LookRotation(along, parentUpDir));
}

void SuspensionPart::LeanWithCaster()
{
    // Has to run after the part is aimed, since it keeps two of the resulting angles and replaces
    // the third.
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({angles.x, angles.y, -suspension->casterAngle * suspension->flippedSideFactor});
}

} // namespace vex
