#pragma once

#include "host/scene/Scene.h"

namespace host {
class DirectionalLight;
class Material;
}  // namespace host

namespace Game {

class TimeManager;

// Gives one water surface the sun's direction, the player's place and the sheen of the hour.
class WaterWeatherControl : public host::Component {
public:
    void Describe(host::Fields& field) override;

    std::shared_ptr<host::Material> waterMaterial;
    host::Ref<host::DirectionalLight> directionalLight;
    host::Ref<host::Transform> characterParent;
    host::Ref<TimeManager> timeManager;
    // Drives the material itself instead of a copy, and so every surface that shares it, such as the sea's tiles.
    bool drivesSharedMaterial = false;

private:
    struct Sheen {
        static Sheen Between(const Sheen& from, const Sheen& to, float t);

        float specular = 0;
        float reflection = 0;
        host::Color color;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Show(const Sheen& sheen);
    Sheen SheenAt(float hour) const;

    std::shared_ptr<host::Material> _waterMaterialInstance;
    Sheen _daySheen;
};

}  // namespace Game
