#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace vex {

/// The multiplayer menu's region list: a drop-down whose label names the region of the connection.
class RegionManager : public Component {
public:
    static constexpr Color kSelectedColor{1, 0, 0, 1};

    std::vector<std::string> regions; ///< The text of each list entry, in region order.
    /// Child 0 carries the label; child 1 is the list, whose entry i is an image with a text as its child 0.
    Ref<Object> dropDown;
    Color unSelectedColor;

    void OnStart() override;

    /// Leaves for that region's master server, unless already there; an index above 4 is Europe.
    void ConnectToRegion(int index);
    void ToggleRegions();
    void ConnectToEurope();
    void SetLabel();
};

} // namespace vex
