#pragma once

#include "engine/render/environment.h"
#include "engine/render/model.h"

namespace vex {

/// The dome, stars, sun, moon and clouds, as models one unit from the origin.
class Sky {
public:
    Sky();

    /// From back to front, coloured and placed for the moment.
    std::vector<Model> Models(const Environment& environment, float seconds);

private:
    MeshPtr dome;
    MeshPtr stars;
    MeshPtr sun;
    MeshPtr moon;
    MeshPtr clouds;
};

} // namespace vex
