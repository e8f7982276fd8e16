/*
 * Maps button ids to the markers that sit under those buttons. An Init call queues a delayed
 * attach, and when the delay ends CreateIDButtonAttach puts a marker prefab under the button and
 * hands it the id. Markers enter themselves through AddIDAndTransformButton. A lookup goes the
 * other way, from the id to the marker and from there to its parent, the button.
 */
#include "game/tutorial/IDButtonManager.h"

#include "game/tutorial/IDButton.h"
#include "game/tutorial/ObjectIDAttachButton.h"
#include "host/scene/Template.h"
#include "host/tween/Tween.h"

namespace Game {

void IDButtonManager::Describe(host::Fields& field) {
    field.Required("idObjectAttachButtonPrefab", _idObjectAttachButtonPrefab);
    field("durationCreateIDNomal", _durationCreateIDNomal);
    field("durationCreateIDViewShow", _durationCreateIDViewShow);

    // These ids are required because the attach path reads idString from them with no null test.
    field.Required("ttID_Btn_Cast_Fishing", _ttID_Btn_Cast_Fishing);
    field.Required("ttID_Btn_Reel", _ttID_Btn_Reel);
    field.Required("ID_Btn_FishShop_FirstOptionFish", _ID_Btn_FishShop_FirstOptionFish);
    field.Required("ID_Btn_FishShop_Fish_Sell", _ID_Btn_FishShop_Fish_Sell);
    field.Required("ID_Btn_ShopFishing_Exit", _ID_Btn_ShopFishing_Exit);
    field.Required("ID_Btn_FishingShop_Slide_Bait", _ID_Btn_FishingShop_Slide_Bait);
    field.Required("ID_Btn_FishingShop_FirstBait_Buy", _ID_Btn_FishingShop_FirstBait_Buy);
    field.Required("ID_Btn_Bag_Slide_Bait", _ID_Btn_Bag_Slide_Bait);
    field.Required("ID_Btn_Bag_FirstOptionBait", _ID_Btn_Bag_FirstOptionBait);
    field.Required("ID_Btn_Bag_Slide_Bait_Equip", _ID_Btn_Bag_Slide_Bait_Equip);
    field.Required("ID_Btn_Shop_Slide_First_Boat_Buy", _ID_Btn_Shop_Slide_First_Boat_Buy);
    field.Required("ID_Btn_Bag_Slide_Boat", _ID_Btn_Bag_Slide_Boat);
    field.Required("ID_Btn_Bag_Slide_Boat_FirstOptionBoat", _ID_Btn_Bag_Slide_Boat_FirstOptionBoat);
    field.Required("ID_Btn_Bag_Slide_Boat_Equip", _ID_Btn_Bag_Slide_Boat_Equip);
    field.Required("ID_Btn_Drive_Boat", _ID_Btn_Drive_Boat);
    field.Required("ID_Btn_Bag", _ID_Btn_Bag);
    field.Required("ID_Btn_Item_Rod", _ID_Btn_Item_Rod);
    field.Required("ID_Btn_Item_Boat", _ID_Btn_Item_Boat);
    field.Required("ID_Btn_Buff_Option", _ID_Btn_Buff_Option);
}

host::Ref<host::Transform> IDButtonManager::GetTrasformButtonByID(std::string_view id) const {
    const auto found = _lisIDTransformButton.find(id);
    // The marker is instantiated as a child of the button, so its parent is the button. The second
    // test covers a marker that has gone while its entry remains; the result is then empty
    // although CheckIDBtnExist still says true.
    return found != _lisIDTransformButton.end() && found->second ? found->second->GetTransform().Parent() : nullptr;
}

void IDButtonManager::AddIDAndTransformButton(const std::string& id, ObjectIDAttachButton& marker) {
    // Leaves an existing entry as it is, so a second marker with the same id does not displace the
    // first.
    _lisIDTransformButton.try_emplace(id, marker);
}

void IDButtonManager::DelayCreateIDAttach(float duration, const Id& id, host::Transform& button) {
    // The call runs after this method has returned, so the id is copied and the button is held as
    // a Ref, which can be tested at that point.
    const auto attach = [this, id, target = host::Ref<host::Transform>(button)] {
        if (target) CreateIDButtonAttach(id, *target);
    };
    // Real time, so that a stopped game clock does not hold the marker back.
    host::DelayedCall(*this, duration, attach).InRealTime();
}

void IDButtonManager::CreateIDButtonAttach(const Id& id, host::Transform& button) {
    // Tested when the delay is over and not when it is queued, so an id that was registered during
    // the wait is noticed and no second marker is made.
    if (CheckIDBtnExist(id->idString())) return;
    _idObjectAttachButtonPrefab->Instantiate(button).GetComponent<ObjectIDAttachButton>()->InitButtonObjectID(id);
}

void IDButtonManager::RemoveButtonItemRod() {
    // Drops only the map entry. The marker object stays under its button, and the id is free to be
    // registered again.
    RemoveIdAndTrasformButton(_ID_Btn_Item_Rod->idString());
}

void IDButtonManager::RemoveButtonItemBoat() {
    RemoveIdAndTrasformButton(_ID_Btn_Item_Boat->idString());
}

}  // namespace Game
