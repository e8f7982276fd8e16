#include "host/HostTypes.h"

#include "host/content/Types.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Model.h"
#include "host/render/SkinnedMeshRenderer.h"

namespace host {

void RegisterHostTypes() {
    // Drawing.
    Types::Register<MeshRenderer, SkinnedMeshRenderer>();
    Template::RegisterImporter(".glb", Model::ImportTemplate);

    // Animation.

    // Physics and navigation.

    // Sound.

    // User interface.
}

}  // namespace host
