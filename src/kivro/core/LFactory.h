#pragma once

#include "host/scene/Template.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Kivro {

// The framework's own content.
class LFactory : public ScriptableObjectSingleton<LFactory> {
public:
    static const std::shared_ptr<host::Template>& sceneLoaderPrefab() { return instance()->_sceneLoaderPrefab; }
    static const std::shared_ptr<host::Template>& viewContainerPrefab() { return instance()->_viewContainerPrefab; }

    void Describe(host::Fields& field) override {
        field("sceneLoaderPrefab", _sceneLoaderPrefab);
        field("viewContainerPrefab", _viewContainerPrefab);
    }

private:
    std::shared_ptr<host::Template> _sceneLoaderPrefab;
    std::shared_ptr<host::Template> _viewContainerPrefab;
};

}  // namespace Kivro
