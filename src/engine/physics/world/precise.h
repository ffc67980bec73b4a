#pragma once

#include "engine/math/math.h"

#include <LinearMath/btTransform.h>

// The simulation runs in double precision: in floats, small shapes jitter on a ground box a mile wide.

namespace vex::physics {

static_assert(std::is_same_v<btScalar, double>);

inline const btVector3 kZero{0.0, 0.0, 0.0};

inline btVector3 Precise(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion Precise(Quat q)
{
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline Vec3 Rounded(const btVector3& v)
{
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat Rounded(const btQuaternion& q)
{
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

} // namespace vex::physics
