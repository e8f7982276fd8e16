#pragma once

#include "host/core/Error.h"
#include "host/scene/Template.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Kivro {

// The framework's own content: the templates of the services that it makes on first use.
class LFactory : public ScriptableObjectSingleton<LFactory> {
public:
    // These raise an Error that names what is missing, the table or its field, rather than hand out nothing.
    static const host::Template& sceneLoaderPrefab() {
        return Required(&LFactory::_sceneLoaderPrefab, "sceneLoaderPrefab");
    }
    static const host::Template& viewContainerPrefab() {
        return Required(&LFactory::_viewContainerPrefab, "viewContainerPrefab");
    }

    void Describe(host::Fields& field) override {
        field("sceneLoaderPrefab", _sceneLoaderPrefab);
        field("viewContainerPrefab", _viewContainerPrefab);
    }

private:
    using Prefab = std::shared_ptr<host::Template> LFactory::*;

    static const host::Template& Required(Prefab prefab, std::string_view field) {
        const host::Ref<LFactory> factory = instance();
        if (!factory) throw host::Error("There is no table {}", ResourceName());
        const std::shared_ptr<host::Template>& found = (*factory).*prefab;
        if (!found) throw host::Error("The table {} names no {}", ResourceName(), field);
        return *found;
    }

    std::shared_ptr<host::Template> _sceneLoaderPrefab;
    std::shared_ptr<host::Template> _viewContainerPrefab;
};

}  // namespace Kivro
