#pragma once

#include "game/data/Fwd.h"
#include "host/core/Color.h"
#include "host/scene/Component.h"

namespace host {
class Image;
}

namespace Game {

// The coloured tile behind the picture of a rod or a bait. The finest of each get a sunburst.
class ItemTile : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void Show(const FishingRodData& rod) const;
    void Show(const BaitData& bait) const;

private:
    void Paint(host::Color tile, host::Color background, bool isFinest) const;

    // The card that the tile lies on.
    host::Ref<host::Image> _background;
    host::Ref<host::SceneObject> _sunburst;
    std::vector<host::Color> _iconBgColorByRality;
    std::vector<host::Color> _bgColorByRality;
};

}  // namespace Game
