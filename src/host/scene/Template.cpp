/*
 * Turns a file into a blueprint, and the blueprint into objects. Open picks an importer by the
 * file's extension and reads what it returns into the blueprint. From then on each Instantiate
 * runs a new Instancer over that blueprint, while Prototype builds one dormant copy when first
 * asked and keeps it until the template is destroyed.
 */
#include "host/scene/Template.h"

#include "host/core/Immortal.h"
#include "host/scene/Instancer.h"

namespace host {
namespace {

std::map<std::string, Template::Importer>& Importers() {
    static Immortal<std::map<std::string, Template::Importer>> importers;
    return *importers;
}

}  // namespace

void Template::RegisterImporter(std::string extension, Importer importer) {
    Importers()[std::move(extension)] = std::move(importer);
}

std::shared_ptr<Template> Template::Open(const std::string& path) {
    const std::filesystem::path file(path);
    // The extension keeps its dot, so "templates/door.yaml" looks up ".yaml", and the name set
    // below is "door".
    const auto importer = Importers().find(file.extension().string());
    if (importer == Importers().end()) throw Error("'{}' is not a template", path);
    auto imported = std::make_shared<Template>();
    imported->SetName(file.stem().string());
    // The name has to be set by now, because Read falls back on it.
    imported->Read(importer->second(path));
    return imported;
}

Template::~Template() {
    if (_prototype) _prototype->DestroyNow();
}

SceneObject& Template::Instantiate(Ref<Transform> parent) const {
    Instancer instancer(_blueprint, Instancer::Purpose::Instance);
    instancer.ReadAll();
    return instancer.Enter(parent, std::nullopt);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Ref<Transform> parent) const {
    Instancer instancer(_blueprint, Instancer::Purpose::Instance);
    instancer.ReadAll();
    return instancer.Enter(parent, Instancer::Pose{position, rotation});
}

const SceneObject& Template::Prototype() const {
    if (!_prototype) {
        Instancer instancer(_blueprint, Instancer::Purpose::Prototype);
        instancer.ReadAll();
        _prototype = instancer.KeepDormant();
    }
    return *_prototype;
}

void Template::Read(const Value& value) {
    _blueprint.Apply(value);
    _blueprint.MarkAsRootOf(value);
    // This asks the value, not the blueprint, so a name that Apply took from anywhere else gives
    // way to the asset's.
    if (!value.Find("name")) _blueprint.name = Name();
    // Comes last, so it is still false while Apply runs, and stays so if Apply throws.
    _isComplete = true;
}

}  // namespace host
