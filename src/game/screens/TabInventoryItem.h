#pragma once

#include "game/data/Fwd.h"
#include "host/scene/Component.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace Game {

struct CaughtFish;

// One slot of the HUD's item bar.
class TabInventoryItem : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Shows or hides the selection frame.
    void IsChoosing(bool choose);

    void LoadData(const CaughtFish& fish);
    void LoadRod(const FishingRodData& rod);
    void LoadBaitData(const BaitData& bait);
    void LoadBoat(const BoatData& boat);
    void ResetTab();

    bool isChoosed = false;

private:
    void ShowIcon(std::shared_ptr<host::Sprite> picture);
    void ShowText(std::string_view text);

    host::Ref<host::Image> _border;
    host::Ref<host::Image> _icon;
    // A fish's weight, or the bait count.
    host::Ref<host::Text> _weight;
};

}  // namespace Game
