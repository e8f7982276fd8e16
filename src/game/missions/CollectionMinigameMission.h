#pragma once

#include <functional>

#include "host/scene/Component.h"

namespace Game {

class ItemCollectionMinigame;

// A set of things strewn about the world for a mission step to have the player pick up. The step ends at the last.
class CollectionMinigameMission : public host::Component {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    void SetUpMinigame(Action updateCollect, Action actionDoneStep);
    // The step's text with the count: "Find the shards(2/5)".
    std::string ConvertMissionDes(const std::string& stringInput) const;

private:
    void OnDisable() override { RemoveIndicator(); }

    void InitListItem();
    void PointAtNextItem();
    void UpdateAmountCollection(size_t index);
    void RemoveIndicator();

    std::vector<host::Ref<ItemCollectionMinigame>> _listItem;
    Action _doneMissionStep;
    Action _updateCollect;
    int _amountItemTarget = 0;
    int _amountItemCurrent = 0;
    std::vector<bool> _collected;
    // The item that carries the indicator, or −1.
    int _indexTarget = -1;
};

}  // namespace Game
