#pragma once

#include <functional>

#include "host/core/Color.h"
#include "host/scene/Component.h"

namespace host {
class Button;
class Canvas;
class Template;
}  // namespace host

namespace Game {

class FishData;
class GameMaster;

// A developer's panel for trying missions without playing them out: it fakes catches, bait and sales on the mission
// channels, changes the weather and the hour, and opens the island gate. The shipped scene builds it and never shows
// it.
class Mission_Cheat : public host::Component {
public:
    using Action = std::function<void()>;

    void Describe(host::Fields& field) override;

    void TurnOnCheat();
    void TurnOffCheat();
    void InitButtonEvent(std::string buttonName, Action actionClickInput, host::Color color = host::kWhite);

    // The generated buttons, the close button first.
    const std::vector<host::Ref<host::Button>>& Buttons() const { return _buttons; }

private:
    void OnFirstFrame() override;
    void CreateButtons();

    void PostCatch(const std::shared_ptr<FishData>& fish, std::string_view line) const;
    void FishingNomal() const;
    void FishingUseBait() const;
    void FishingNoBait() const;
    void SellFish() const;
    void CatchFlounder() const;
    void CatchGinsuShark() const;
    void CatchEpic() const;
    void ChangeRain() const;
    void ChangeWind() const;
    void NightTime() const;
    void DayTime() const;
    void CatchFishMap2() const;
    void UnlockMap2() const;

    host::Ref<GameMaster> _gameMaster;
    host::Ref<host::Button> _buttonTurnOnCheat;
    host::Ref<host::Canvas> _canvasCheat;
    host::Ref<host::Transform> _listBtn;
    std::shared_ptr<host::Template> _buttonPrefab;

    int _moneySellFishAdd = 100;
    int _amountFishSell = 2;
    int _timeNight = 18;
    int _timeDay = 6;
    std::shared_ptr<FishData> _fishDataNomal;
    std::shared_ptr<FishData> _fishDataMap2;
    std::shared_ptr<FishData> _fishDataFlounder;
    std::shared_ptr<FishData> _fishDataGinsuShark;
    std::shared_ptr<FishData> _fishDataEpic;
    bool _useCheat = false;

    std::vector<host::Ref<host::Button>> _buttons;
};

}  // namespace Game
