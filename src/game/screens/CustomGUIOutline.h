#pragma once

#include "host/ui/Shadow.h"

namespace Game {

// Outlines its graphic with eight shadows, and can recolour a band of each quad's vertices as a glint.
class CustomGUIOutline : public host::Shadow {
public:
    void Describe(host::Fields& field) override;
    void ModifyMesh(host::UiMesh& mesh) override;

    float m_size = 3;
    bool glintEffect = false;
    // The band's centre and half its width, in places among the six vertices of a quad.
    int glintVertex = 0;
    int glintWidth = 0;
    host::Color glintColor;

private:
    void ApplyGlint(host::UiMesh& mesh) const;
};

}  // namespace Game
