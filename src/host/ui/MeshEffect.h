#pragma once

#include "host/ui/Graphic.h"

namespace host {

// Changes the triangles of its element's graphic each time they are built.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    void OnEnable() override { InvalidateMesh(); }
    void OnDisable() override { InvalidateMesh(); }

    void InvalidateMesh() {
        if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->InvalidateMesh();
    }
};

}  // namespace host
