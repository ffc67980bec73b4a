#pragma once

namespace vex {

class Object;
class UIManager;

/// Vezid, the story he hands out, every goal's objects, the race and the three staged scenes.
/// `varoraDoor` is the locked door of the second home, which the finished story opens for good.
void AddStory(UIManager& hud, Object& varoraDoor);

} // namespace vex
