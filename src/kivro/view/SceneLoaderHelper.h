#pragma once

#include "kivro/view/SceneLoader.h"

namespace Kivro {

// The way to change the scene behind the loader's curtain.
class SceneLoaderHelper {
public:
    static void Load(int buildIndex) { SceneLoader::Instance()->Load(buildIndex); }
    static void Load(std::string_view sceneName) { SceneLoader::Instance()->Load(sceneName); }
    static void Reload() { Load(host::Scene::Active().buildIndex); }
};

}  // namespace Kivro
