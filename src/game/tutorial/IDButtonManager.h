#pragma once

#include "host/scene/SceneSingleton.h"

namespace host {
class Template;
}

namespace Game {

class IDButton;
class ObjectIDAttachButton;

// Knows which of the buttons that a tutorial can point at are on show, and where. Screens enter theirs here, if the
// scene has a registry, and need know nothing more of tutorials.
class IDButtonManager : public host::SceneSingleton<IDButtonManager> {
public:
    using Id = std::shared_ptr<IDButton>;

    void Describe(host::Fields& field) override;

    bool CheckIDBtnExist(std::string_view id) const { return _lisIDTransformButton.contains(id); }
    // Empty unless the id is registered.
    host::Ref<host::Transform> GetTrasformButtonByID(std::string_view id) const;

    // For the markers. The first to register an id keeps it, and any may remove it.
    void AddIDAndTransformButton(const std::string& id, ObjectIDAttachButton& marker);
    void RemoveIdAndTrasformButton(const std::string& id) { _lisIDTransformButton.erase(id); }

    // After this much real time, unless the button has gone by then.
    void DelayCreateIDAttach(float duration, const Id& id, host::Transform& button);
    void CreateIDButtonAttach(const Id& id, host::Transform& button);

    void InitButtonCastFishing(host::Transform& button) { Attach(_ttID_Btn_Cast_Fishing, button); }
    void InitButtonReel(host::Transform& button) { Attach(_ttID_Btn_Reel, button); }
    void InitButtonFirstOptionFishOnFishSellShop(host::Transform& button) {
        AttachOnView(_ID_Btn_FishShop_FirstOptionFish, button);
    }
    void InitButtonSellFish(host::Transform& button) { Attach(_ID_Btn_FishShop_Fish_Sell, button); }
    void InitButtonShopFishingExit(host::Transform& button) { AttachOnView(_ID_Btn_ShopFishing_Exit, button); }
    void InitButtonSlideBait(host::Transform& button) { AttachOnView(_ID_Btn_FishingShop_Slide_Bait, button); }
    void InitButtonBuyFirstBait(host::Transform& button) { Attach(_ID_Btn_FishingShop_FirstBait_Buy, button); }
    void InitButtonBagSlideBait(host::Transform& button) { AttachOnView(_ID_Btn_Bag_Slide_Bait, button); }
    void InitButtonBagFirstOptionBait(host::Transform& button) { Attach(_ID_Btn_Bag_FirstOptionBait, button); }
    void InitButtonBagSlideBaitEquip(host::Transform& button) { Attach(_ID_Btn_Bag_Slide_Bait_Equip, button); }
    void InitButtonShopBuyFirstBoat(host::Transform& button) {
        AttachOnView(_ID_Btn_Shop_Slide_First_Boat_Buy, button);
    }
    void InitButtonSlideBoatBagOption(host::Transform& button) { AttachOnView(_ID_Btn_Bag_Slide_Boat, button); }
    void InitButtonBagSlideBoatFirstBoat(host::Transform& button) {
        Attach(_ID_Btn_Bag_Slide_Boat_FirstOptionBoat, button);
    }
    void InitButtonEquipBoatOnBag(host::Transform& button) { Attach(_ID_Btn_Bag_Slide_Boat_Equip, button); }
    void InitButtonDriveBoat(host::Transform& button) { Attach(_ID_Btn_Drive_Boat, button); }
    void InitButtonBag(host::Transform& button) { Attach(_ID_Btn_Bag, button); }
    void InitButtonItemRod(host::Transform& button) { Attach(_ID_Btn_Item_Rod, button); }
    void InitButtonItemBoat(host::Transform& button) { Attach(_ID_Btn_Item_Boat, button); }
    void InitButtonBuffOption(host::Transform& button) { Attach(_ID_Btn_Buff_Option, button); }
    void RemoveButtonItemRod();
    void RemoveButtonItemBoat();

private:
    void Attach(const Id& id, host::Transform& button) { DelayCreateIDAttach(_durationCreateIDNomal, id, button); }
    // Waits for the screen's opening transition.
    void AttachOnView(const Id& id, host::Transform& button) {
        DelayCreateIDAttach(_durationCreateIDViewShow, id, button);
    }

    std::shared_ptr<host::Template> _idObjectAttachButtonPrefab;
    float _durationCreateIDNomal = 0.1f;
    float _durationCreateIDViewShow = 0.31f;
    std::map<std::string, host::Ref<ObjectIDAttachButton>, std::less<>> _lisIDTransformButton;

    Id _ttID_Btn_Cast_Fishing;
    Id _ttID_Btn_Reel;
    // The tutorial's button ids keep the names the game's design gives them.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    Id _ID_Btn_FishShop_FirstOptionFish;
    Id _ID_Btn_FishShop_Fish_Sell;
    Id _ID_Btn_ShopFishing_Exit;
    Id _ID_Btn_FishingShop_Slide_Bait;
    Id _ID_Btn_FishingShop_FirstBait_Buy;
    Id _ID_Btn_Bag_Slide_Bait;
    Id _ID_Btn_Bag_FirstOptionBait;
    Id _ID_Btn_Bag_Slide_Bait_Equip;
    Id _ID_Btn_Shop_Slide_First_Boat_Buy;
    Id _ID_Btn_Bag_Slide_Boat;
    Id _ID_Btn_Bag_Slide_Boat_FirstOptionBoat;
    Id _ID_Btn_Bag_Slide_Boat_Equip;
    Id _ID_Btn_Drive_Boat;
    Id _ID_Btn_Bag;
    Id _ID_Btn_Item_Rod;
    Id _ID_Btn_Item_Boat;
    Id _ID_Btn_Buff_Option;
    // NOLINTEND(bugprone-reserved-identifier)
};

}  // namespace Game
