#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

// A mesh modifier: a component beside a graphic that changes the graphic's vertices after the
// graphic built them (moves characters of a text, adds a shadow). Enabling, disabling or calling
// SetDirty makes the graphic rebuild.
class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // Asks the graphic beside it to rebuild its mesh.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

}  // namespace eng
