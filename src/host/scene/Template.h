#pragma once

#include <functional>
#include <optional>

#include "host/content/Assets.h"
#include "host/scene/Blueprint.h"
#include "host/scene/Transform.h"

namespace host {

// A tree of objects, written once and instanced many times. A scene file has the same form; its children become the
// top-level objects.
//
//     name: Door                      # Defaults to the name of the file or, for a child, of its base.
//     template: templates/prop.yaml   # The base, which may be a model. Everything below is laid over it.
//     active: true                    # Also: static, tag, layer.
//     position: [0, 1, 0]             # Also: rotation, scale. `rect: {...}` makes it a UI element.
//     components:
//       Hinge: {speed: 2, frame: ../Frame, enabled: false}
//       BoxCollider 2: {size: 1}      # What follows a space only tells two of one type apart.
//     children:                       # Added after those of the base.
//       - name: Knob
//     overrides:                      # Laid over objects below, field by field.
//       Frame/Top: {active: false}
//
// A link is a path from the component's own object ("Knob", "../Frame", ".", "**/Hand" at any depth), from the top
// object of the file that it is written in ("~/Knob"), or from the top of the scene ("/HUD/Breath").
class Template : public Asset {
public:
    // Describes a file of another format, such as a model, as the tree above.
    using Importer = std::function<Value(const std::string& path)>;

    static void RegisterImporter(std::string extension, Importer importer);
    static std::shared_ptr<Template> Open(const std::string& path);

    ~Template() override;

    // Builds the whole tree and sets its fields and links, then runs OnCreate and OnEnable on its active objects.
    // The first keeps the template's local placement; the second places the copy in world space.
    SceneObject& Instantiate(Ref<Transform> parent = {}) const;
    SceneObject& Instantiate(Vec3 position, Quat rotation, Ref<Transform> parent = {}) const;

    // A copy to measure and read, never to change. It is not in the scene, no handler of its runs, and its links into
    // the scene are empty.
    const SceneObject& Prototype() const;

    const Blueprint& GetBlueprint() const { return _blueprint; }
    bool IsComplete() const { return _isComplete; }

private:
    void Read(const Value& value) override;

    Blueprint _blueprint;
    bool _isComplete = false;
    mutable Ref<SceneObject> _prototype;
};

}  // namespace host
