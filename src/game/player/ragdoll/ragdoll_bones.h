#pragma once

#include "engine/scene/object.h"

namespace vex {

/// A ragdoll bone that bulges and hops at a hard knock. Its first child holds its attachments, which keep their size.
class RagdollBones : public Component {
public:
    void OnContactEnter(const Contact& contact) override;
    void ResizeBone();

private:
    void Bulge(float factor);
};

} // namespace vex
