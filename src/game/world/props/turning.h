#pragma once

#include "engine/scene/object.h"

namespace vex {

/// Turns its object about the vertical for ever.
class Rotate : public Component {
public:
    float rotSpeed = 50.0f; ///< Degrees a second.

    void OnStart() override { angle = Owner().EulerAngles(); }
    void OnFrame() override;

private:
    Vec3 angle;
};

class FerrisWheel : public Component {
public:
    Ref<Object> wheel;
    std::vector<Ref<Object>> seats; ///< They hang level.

    void OnFrame() override;
};

/// Cut-outs that turn to follow a player who comes near.
class BillboardManager : public Component {
public:
    std::vector<Ref<Object>> billboards;
    int billboardDistance = 50;

    void OnFrame() override { UpdateBillBoard(); }
    void UpdateBillBoard();
};

} // namespace vex
