#pragma once

#include "host/scene/Template.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The looks that an angler can be given.
class FactoryCharacterSkin : public Kivro::ScriptableObjectSingleton<FactoryCharacterSkin> {
public:
    void Describe(host::Fields& field) override { field("skins", _skins); }

    static const std::vector<std::shared_ptr<host::Template>>& skins() { return instance()->_skins; }

private:
    std::vector<std::shared_ptr<host::Template>> _skins;
};

}  // namespace Game
