#pragma once

#include "engine/render/model.h"
#include "engine/scene/object.h"

namespace vex {

class View;

/// Base for a component whose geometry is made afresh for each picture. It casts no shadow.
class ModelSource : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    /// Called only when a frame is really drawn, so it must change nothing that the game can see.
    virtual void AddModels(const View& view, std::vector<Model>& models) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Readies a mesh, which is made if need be, for being filled again.
    static Mesh& Emptied(MeshPtr& mesh);

private:
    RosterSeat seat;
};

} // namespace vex
