#pragma once

#include "engine/scene/object.h"

namespace vex {

class Label;

/// The developer panel of a menu: the service's player count, and buttons that force a match to load or close the
/// room.
class DevTools : public Component {
public:
    static inline Ref<DevTools> Instance;

    Ref<Label> infoTxt;

    void OnCreate() override;
    void OnFrame() override;
    void ForceLoad();
    void CloseRoom();
};

} // namespace vex
