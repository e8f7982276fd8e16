#pragma once

#include <optional>
#include <vector>

#include "host/scene/Blueprint.h"
#include "host/scene/Transform.h"

namespace host {

// Turns a blueprint into objects. They are dormant until they enter the scene, and go with the instancer if they
// never do, so a content error leaves nothing half made behind.
class Instancer final : private LinkResolver {
public:
    enum class Purpose { Instance, Prototype, Scene };

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    // Makes every object and component, so that links can point anywhere. The blueprint must outlive the instancer.
    Instancer(const Blueprint& blueprint, Purpose purpose);
    Instancer(const Instancer&) = delete;
    Instancer& operator=(const Instancer&) = delete;
    ~Instancer();

    // Reads the fields, and so loads the assets, of the objects up to this share of the whole.
    void ReadUpTo(float share);
    void ReadAll() { ReadUpTo(1); }

    SceneObject& Enter(Ref<Transform> parent, std::optional<Pose> pose);
    // The top object's children become top-level objects, and wake up together.
    void EnterAsScene();
    SceneObject& KeepDormant();

private:
    struct Made {
        const Blueprint* blueprint;
        SceneObject* object;
        const Made* parent;
    };

    void Make(const Blueprint& blueprint, const Made* parent);
    void ReadComponents(const Made& made);

    Object* Resolve(const Value& path, TypeTest test, const std::type_info& type) const override;
    BoundAction ResolveAction(const Value& path, const Value& name) const override;
    SceneObject* FindTarget(const Value& path) const;
    Ref<Transform> Follow(const Value& link) const;

    Purpose _purpose;
    Ref<SceneObject> _root;
    std::vector<Made> _made;  // Depth first.
    size_t _reading = 0;
};

}  // namespace host
