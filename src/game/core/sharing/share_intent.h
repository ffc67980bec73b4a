#pragma once

#include "game/core/sharing/sharer.h"

namespace vex {

class Button;

/// A button that shares the name of the player's room, for a friend to join by.
class ShareIntent : public Sharer {
public:
    Ref<Button> shareButton;
    bool isProcessing = false;

    void OnStart() override;
    void OnDisable() override { isProcessing = false; }

    void ShareText();

private:
    Sequence AwaitReturn();
};

} // namespace vex
