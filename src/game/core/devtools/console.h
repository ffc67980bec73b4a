#pragma once

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace vex {

class Label;

/// Shows the last line of the log on the screen, for a build with no terminal.
class BuildConsole : public Component {
public:
    std::string output;
    std::string stack; ///< The log keeps no stack traces, so this stays empty.
    Ref<Label> errotxt;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLog(std::string_view line);

    LogSink previous;
};

/// Tells which half of the screen a tap landed in, for a two-player slapping game on one phone.
class SlappyHands : public Component {
public:
    void OnFrame() override;
};

/// Logs how far apart two things are, each frame.
class CheckDistance : public Component {
public:
    Ref<Object> player;
    Ref<Object> enemy;

    void OnFrame() override;
    /// Strips every joint, then every body, then every collider from the object's tree, by the end of the frame.
    void removeFromGo();
};

} // namespace vex
