#pragma once

#include "content/animations/stance.h"
#include "content/models/people/outfit.h"
#include "engine/render/model.h"
#include "game/core/figure.h"

namespace vex {

class Animator;

/// Makes `root`, which has no children yet, a person about 2 tall who stands on its origin and faces +Z.
Figure& BuildFigure(Object& root, const Outfit& outfit);

/// Adds an animator that knows the figure's bones for IK.
Animator& Animate(Figure& figure, StateMachinePtr machine);

/// Puts a figure that has no animator into a stance.
void Strike(Figure& figure, const Stance& stance);

/// The weight of a whole ragdoll. An impulse of this size throws it at one unit a second.
constexpr float kRagdollMass = 20.0f;

/// Gives a figure in its rest pose bodies, colliders and joints on `layer`, tagged as ragdoll parts. They stay off
/// until Figure::SetLimp.
void AddRagdoll(Figure& figure, int layer);

/// A whole person in one stance as a single mesh, for portraits and for those who never move.
Model BakeFigure(const Outfit& outfit, const Stance& stance);

/// Gives `root` a first child that shows a baked figure.
void BuildStillFigure(Object& root, const Model& baked);

} // namespace vex
