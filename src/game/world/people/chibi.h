#pragma once

#include "engine/scene/object.h"

namespace vex {

/// What the chibi town cheat makes of a person, besides a huge head.
struct Chibi {
    Vec3 scale{0.7f, 0.6f, 0.7f};
    float voicePitch = 1.2f;
};

/// Doing it again changes nothing further.
void MakeChibi(Object& person, const Chibi& chibi = {});

/// On the body mesh of a figure that has no ManAI: makes it follow chibi town.
class ChibiMaker : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace vex
