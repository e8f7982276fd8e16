#pragma once

#include "host/physics/Physics.h"
#include "support/HostTest.h"

// Writes down the contacts of its object, such as "trigger enter Sea".
class ContactLog : public host::Component {
public:
    void OnTriggerEnter(host::Collider& other) override { Note("trigger enter", other.GetObject()); }
    void OnTriggerExit(host::Collider& other) override { Note("trigger exit", other.GetObject()); }
    void OnCollisionEnter(const host::Collision& collision) override { Note("collision enter", collision.object); }
    void OnCollisionExit(const host::Collision& collision) override { Note("collision exit", collision.object); }

    std::vector<std::string> lines;
    std::function<void(host::SceneObject& other)> onContact;

private:
    void Note(const std::string& what, host::SceneObject& other) {
        lines.push_back(what + " " + other.Name());
        if (onContact) onContact(other);
    }
};

// A host with the layers Default, Water and Ghost, of which Ghost does not meet Default, and ways to build ground.
class PhysicsTest : public HostTest {
protected:
    void SetUp() override;

    host::SceneObject& AddBox(const std::string& name, host::Vec3 center, host::Vec3 size, host::Vec3 angles = {});
    // A box whose top is at height 0.
    host::SceneObject& AddFloor(float width = 200) { return AddBox("Floor", {0, -1, 0}, {width, 2, width}); }
    // A square of triangles about the origin, with the height that the function gives for x and z.
    host::SceneObject& AddTerrain(int cells, float cellSize, const std::function<float(float, float)>& height);
};
