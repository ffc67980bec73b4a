#include "game/vehicles/suspension/suspension_part.h"

#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/wheels/wheel.h"

namespace vex {

void SuspensionPart::OnStart()
{
    constexpr float kShortest = 0.01f;
    if (suspension)
        suspension->movingParts.push_back(this);
    initialConnectPoint = connectPoint;
    if (!isHub && connectObj) {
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
    const Object& rim = *suspension->wheel->rim;
    Owner().SetPose(rim.Position(), LookRotation(rim.Forward(), suspension->upDir));
    LeanWithCaster();
}

void SuspensionPart::ReachForConnectPoint()
{
    const Vec3 target = connectObj->PointToWorld(connectPoint);
    if (rotate) {
        Owner().LookAt(target, solidAxleConnector ? Owner().Parent()->Forward() : suspension->upDir);
        if (!solidAxleConnector)
            LeanWithCaster();
    }
    if (stretch)
        Owner().SetLocalScale(initialScale * Vec3{1.0f, 1.0f, Distance(Position(), target) / initialDist});
}

void SuspensionPart::SpanRims()
{
    const Vec3 first = wheel1->rim->Position();
    const Vec3 second = wheel2->rim->Position();
    const Vec3 along = invertRotation ? second - first : first - second;
    Owner().SetPose((first + second) * 0.5f, LookRotation(along, Owner().Parent()->Up()));
}

void SuspensionPart::LeanWithCaster()
{
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({angles.x, angles.y, -suspension->casterAngle * suspension->flippedSideFactor});
}

} // namespace vex
