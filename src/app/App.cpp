#include "app/App.h"

#include "app/RegisteredTypes.h"
#include "host/content/Project.h"
#include "host/scene/Scene.h"

namespace app {
namespace {

host::EngineOptions WithShippedContent(host::EngineOptions options) {
    // Written content comes last, so a hand-made file there replaces a generated one.
    options.contentFolders = {TIDELINE_ASSET_DIR, TIDELINE_CONTENT_DIR};
    return options;
}

}  // namespace

App::App(host::EngineOptions options, const Start& start) : _engine(WithShippedContent(std::move(options))) {
    RegisterTypes();
    if (start.prepare) start.prepare();
    host::Scene::LoadNow(start.scene.empty() ? host::Project::Get().scenes.at(0) : start.scene);
}

}  // namespace app
