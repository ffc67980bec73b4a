/*
 * Holds whether one mouse button is down, as last passed to Update.
 */
#pragma once

namespace vex {

class MouseButton {
public:
    enum class Location { Left, Right, Middle };

    bool IsPressed() const { return m_IsPressed; }
    void Update(bool newState) { m_IsPressed = newState; }

private:
    bool m_IsPressed = false;
};

} // namespace vex
