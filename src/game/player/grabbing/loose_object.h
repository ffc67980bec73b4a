#pragma once

#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace vex {

/// The body of a loose object. One that has lain undisturbed has none, and is given one now.
inline Body& Loosen(Object& object)
{
    const Ref<Body> body = object.Get<Body>();
    return body ? *body : object.Add<Body>();
}

} // namespace vex
