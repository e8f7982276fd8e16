/*
 * Fills host::Types with the components that content can use, one group after another.
 * RegisterTypes is the only way in: App's constructor calls it once the engine is built and before
 * the first scene loads. The group functions are local to this file and take no arguments, so a
 * group that RegisterTypes does not call adds nothing. A group opens at most one of the namespaces
 * Game and Kivro, inside its own body, so names from the two never meet.
 */
#include "app/RegisteredTypes.h"

#include "game/ads/SplashScene.h"
#include "game/anglers/AI.h"
#include "game/anglers/AIAvoidance.h"
#include "game/anglers/AIBoat.h"
#include "game/anglers/AIFishingController.h"
#include "game/anglers/AIManager.h"
#include "game/anglers/AINavmesh.h"
#include "game/anglers/AIWaypoint.h"
#include "game/anglers/WaypointMap.h"
#include "game/battle/AIFishingBattle.h"
#include "game/battle/FishingBattleControl.h"
#include "game/battle/FishingBattleInitiationArea.h"
#include "game/battle/FishingBattleProgressUI.h"
#include "game/battle/FishingBattleScoreUI.h"
#include "game/boats/BoatController.h"
#include "game/boats/BoatControllerUI.h"
#include "game/boats/BoatFloating.h"
#include "game/boats/BoatManager.h"
#include "game/boats/BoatObjectManager.h"
#include "game/boats/BoatZoneSpawn.h"
#include "game/boats/PlayerBoatInteract.h"
#include "game/boats/UIBoatInteract.h"
#include "game/data/GoogleSheetsLoader.h"
#include "game/dialog/AnswerPanel.h"
#include "game/dialog/ConversationManager.h"
#include "game/dialog/ConversationOptionUI.h"
#include "game/dialog/ConversationUIManager.h"
#include "game/dialog/DialogBehaviour.h"
#include "game/dialog/DialogDisplayer.h"
#include "game/dialog/InteractiveGUI.h"
#include "game/dialog/PlayerMissionInteract.h"
#include "game/dialog/SentencePanel.h"
#include "game/dialog/TestDialogStarter.h"
#include "game/fishing/CastAligner.h"
#include "game/fishing/Fish.h"
#include "game/fishing/FishingArea.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingGUI.h"
#include "game/fishing/FishingLine.h"
#include "game/fishing/FishingNoticeLookAtCamera.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/fishing/FishingStreak.h"
#include "game/fishing/RodAnimator.h"
#include "game/missions/CollectionMinigameMission.h"
#include "game/missions/ItemCollectionMinigame.h"
#include "game/missions/LightHouseObject.h"
#include "game/missions/LocalTargetMission.h"
#include "game/missions/MissionArrowGUI.h"
#include "game/missions/MissionAttachTargetObject.h"
#include "game/missions/MissionHint.h"
#include "game/missions/MissionList.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionObject.h"
#include "game/missions/MissionOptionUI.h"
#include "game/missions/MissionRewardSlotUI.h"
#include "game/missions/MissionRewardUI.h"
#include "game/missions/MissionTargetIcon.h"
#include "game/missions/MissionTargetObjectManager.h"
#include "game/missions/Mission_1_15_CutsceneShark.h"
#include "game/missions/Mission_Cheat.h"
#include "game/missions/ZoneLockMap.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterCamera.h"
#include "game/player/CharacterControl.h"
#include "game/player/CharacterRenderer.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerInteractive.h"
#include "game/player/PlayerStats.h"
#include "game/screens/BaitPanelShop.h"
#include "game/screens/BestiaryGUI.h"
#include "game/screens/BoatPanelShop.h"
#include "game/screens/CashLabel.h"
#include "game/screens/CustomGUIOutline.h"
#include "game/screens/FishShopGUI.h"
#include "game/screens/InventoryBaitOption.h"
#include "game/screens/InventoryBaitOptionItem.h"
#include "game/screens/InventoryBoatOption.h"
#include "game/screens/InventoryBoatOptionItem.h"
#include "game/screens/InventoryFishOption.h"
#include "game/screens/InventoryFishOptionItem.h"
#include "game/screens/InventoryGUI.h"
#include "game/screens/InventoryRodOpionItem.h"
#include "game/screens/InventoryRodOption.h"
#include "game/screens/ItemTile.h"
#include "game/screens/MainGUI.h"
#include "game/screens/MainScreen.h"
#include "game/screens/ProgressionManager.h"
#include "game/screens/RewardClaimEffect.h"
#include "game/screens/RewardClaimGUI.h"
#include "game/screens/RewardClaimInfor.h"
#include "game/screens/RodPanelShop.h"
#include "game/screens/ScrollSnap.h"
#include "game/screens/SettingOption.h"
#include "game/screens/SettingScreen.h"
#include "game/screens/Settings.h"
#include "game/screens/SettingsToggle.h"
#include "game/screens/ShopGUI.h"
#include "game/screens/SystemGUI.h"
#include "game/screens/TabBar.h"
#include "game/screens/TabInventoryItem.h"
#include "game/screens/UIButtonSfx.h"
#include "game/screens/UIGameBase.h"
#include "game/screens/UINotificationText.h"
#include "game/screens/UIPointerClick.h"
#include "game/screens/UIPointerDrag.h"
#include "game/screens/UIPointerEnter.h"
#include "game/screens/UIShopBait.h"
#include "game/screens/UIShopBoat.h"
#include "game/screens/UIShopRod.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/IDButtonManager.h"
#include "game/tutorial/ImageTutorialCheckHandInteract.h"
#include "game/tutorial/ObjectIDAttachButton.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/AnimationController.h"
#include "game/world/BGMStarter.h"
#include "game/world/BoatFloating.h"
#include "game/world/BoneMapper.h"
#include "game/world/CameraDepthTextureMode.h"
#include "game/world/CheckFPS.h"
#include "game/world/GameMaster.h"
#include "game/world/Island.h"
#include "game/world/KeeperManners.h"
#include "game/world/Ladder.h"
#include "game/world/LockZoneCollider.h"
#include "game/world/LookAtCamera.h"
#include "game/world/NPC.h"
#include "game/world/PlayerFader.h"
#include "game/world/RandomBehavior.h"
#include "game/world/RuntimeMeshCombiner.h"
#include "game/world/SetUVChannel.h"
#include "game/world/SpecialZoneCollider.h"
#include "game/world/Test.h"
#include "game/world/TileManager.h"
#include "game/world/TimeManager.h"
#include "game/world/UnderWaterEffects.h"
#include "game/world/WaterRefractionCapture.h"
#include "game/world/WaterWeatherControl.h"
#include "game/world/WeatherManager.h"
#include "host/content/Types.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/core/MonoCallback.h"
#include "kivro/effects/AnimationSequence.h"
#include "kivro/effects/AnimationSequenceStepCallback.h"
#include "kivro/effects/AnimationSequenceStepCanvasGroup.h"
#include "kivro/effects/AnimationSequenceStepGraphicColor.h"
#include "kivro/effects/AnimationSequenceStepInterval.h"
#include "kivro/effects/AnimationSequenceStepRectTransformAnchorPos.h"
#include "kivro/effects/AnimationSequenceStepRectTransformAnchorPos3D.h"
#include "kivro/effects/AnimationSequenceStepSpriteRenderer.h"
#include "kivro/effects/AnimationSequenceStepTransformMove.h"
#include "kivro/effects/AnimationSequenceStepTransformRotate.h"
#include "kivro/effects/AnimationSequenceStepTransformScale.h"
#include "kivro/effects/GameObjectAutoDestruct.h"
#include "kivro/effects/LCollectDestination.h"
#include "kivro/effects/LCollectItem.h"
#include "kivro/effects/LCollectStepActionMove.h"
#include "kivro/effects/LCollectStepActionMovePath.h"
#include "kivro/effects/LCollectStepActionMoveStraight.h"
#include "kivro/effects/LCollectStepActionScale.h"
#include "kivro/effects/LCollectStepAudio.h"
#include "kivro/effects/LCollectStepInterval.h"
#include "kivro/effects/SpriteRendererAnimated.h"
#include "kivro/view/Popup.h"
#include "kivro/view/PopupAnimationBackground.h"
#include "kivro/view/PopupAnimationFade.h"
#include "kivro/view/PopupAnimationScale.h"
#include "kivro/view/PopupRootSetter.h"
#include "kivro/view/SceneLoader.h"
#include "kivro/view/UIButtonLoadScene.h"
#include "kivro/view/UIButtonOpenPopup.h"
#include "kivro/view/UIButtonOpenURL.h"
#include "kivro/view/UIButtonOpenView.h"
#include "kivro/view/UIButtonReloadScene.h"
#include "kivro/view/UIGraphicScale.h"
#include "kivro/view/UISafeArea.h"
#include "kivro/view/UITextBase.h"
#include "kivro/view/ViewContainer.h"
#include "kivro/view/ViewExtraBackground.h"
#include "kivro/view/ViewTransitionCanvasGroup.h"
#include "kivro/view/ViewTransitionTransformMove.h"
#include "kivro/view/ViewTransitionTransformRotate.h"
#include "kivro/view/ViewTransitionTransformScale.h"
#include "orvane/sdk/OrvaneSdkLog.h"
#include "orvane/sdk/TestScene.h"

namespace app {
namespace {

using host::Types;

// The three types come from three namespaces, so each is written out in full. Game::SplashScene
// later loads the game scene by its index and registers nothing itself, so the types of that scene
// must be known before it runs. The other groups therefore belong at start-up too, not at the
// scene change.
void RegisterStartUp() {
    Types::Register<Game::SplashScene, Orvane::OrvaneSdkLog, OrvaneTest::TestScene>();
}

// Only a small part of Kivro. Its views, popups, helpers, animations and collect effects have
// groups of their own below.
void RegisterFramework() {
    using namespace Kivro;
    Types::Register<MonoCallback, AudioManager>();
}

void RegisterData() {
    Types::Register<Game::GoogleSheetsLoader>();
}

// Does not cover all that is included from game/world. Island, Ladder, NPC and the two zone
// colliders are listed in RegisterPlayer, and KeeperManners in RegisterPrompts.
void RegisterWorld() {
    using namespace Game;
    Types::Register<AnimationController, BGMStarter, BoneMapper, CameraDepthTextureMode, CheckFPS, GameMaster,
                    LookAtCamera, PlayerFader, RandomBehavior, RuntimeMeshCombiner, SetUVChannel, Test, TileManager,
                    TimeManager, UnderWaterEffects, WaterRefractionCapture, WaterWeatherControl, WeatherManager>();
    // There are two classes called BoatFloating, one in the global namespace and one in Game. This
    // is the global one, registered under a name of its own so that the two stay distinct;
    // RegisterBoats adds the other. The leading :: is needed, because with Game opened above, the
    // bare name would be ambiguous and would not compile.
    Types::RegisterAs<::BoatFloating>("SeaBoatFloating");
}

// View and ViewTransitionEntity have no include of their own above; their declarations arrive
// through the other headers. Dropping an include that looks unneeded can therefore break this
// list.
void RegisterViews() {
    using namespace Kivro;
    Types::Register<View, ViewContainer, ViewExtraBackground, ViewTransitionEntity, ViewTransitionCanvasGroup,
                    ViewTransitionTransformMove, ViewTransitionTransformRotate, ViewTransitionTransformScale>();
}

// SceneLoader is listed with the popups, while the button types that load and reload scenes are in
// RegisterUiHelpers.
void RegisterPopups() {
    using namespace Kivro;
    Types::Register<Popup, PopupAnimationBackground, PopupAnimationFade, PopupAnimationScale, PopupRootSetter,
                    SceneLoader>();
}

void RegisterUiHelpers() {
    using namespace Kivro;
    Types::Register<UIButtonLoadScene, UIButtonOpenPopup, UIButtonOpenURL, UIButtonOpenView, UIButtonReloadScene,
                    UIGraphicScale, UISafeArea, UITextBase>();
}

// Each kind of step is an entry of its own beside AnimationSequence, so a new step class needs
// both its include above and its name here. The last two types are not steps; they are listed here
// because they share the kivro/effects folder.
void RegisterAnimations() {
    using namespace Kivro;
    Types::Register<AnimationSequence, AnimationSequenceStepCallback, AnimationSequenceStepCanvasGroup,
                    AnimationSequenceStepGraphicColor, AnimationSequenceStepInterval,
                    AnimationSequenceStepRectTransformAnchorPos, AnimationSequenceStepRectTransformAnchorPos3D,
                    AnimationSequenceStepSpriteRenderer, AnimationSequenceStepTransformMove,
                    AnimationSequenceStepTransformRotate, AnimationSequenceStepTransformScale, GameObjectAutoDestruct,
                    SpriteRendererAnimated>();
}

// Together with RegisterAnimations, this covers the headers included from kivro/effects.
// LCollectStepInterval and AnimationSequenceStepInterval are separate classes, and registering one
// does not stand in for the other.
void RegisterCollectEffect() {
    using namespace Kivro;
    Types::Register<LCollectDestination, LCollectItem, LCollectStepActionMove, LCollectStepActionMovePath,
                    LCollectStepActionMoveStraight, LCollectStepActionScale, LCollectStepAudio, LCollectStepInterval>();
}

// MissionHint and MissionList come from game/missions but are registered here, not in
// RegisterMissions. The second call adds to the first, so a list can be split between calls
// freely.
void RegisterWidgets() {
    using namespace Game;
    Types::Register<UIPointerClick, UIPointerDrag, UIPointerEnter, ScrollSnap, CustomGUIOutline, UIGameBase,
                    UIButtonSfx, UINotificationText, MainScreen, MissionHint, MissionList>();
    Types::Register<MainGUI, SystemGUI, TabInventoryItem>();
}

void RegisterInventory() {
    using namespace Game;
    // InventoryRodOpionItem is spelled as the class and its header are; changing it here alone
    // would not compile.
    Types::Register<BestiaryGUI, CashLabel, FishShopGUI, InventoryBaitOption, InventoryBaitOptionItem,
                    InventoryBoatOption, InventoryBoatOptionItem, InventoryFishOption, InventoryFishOptionItem,
                    InventoryGUI, InventoryRodOpionItem, InventoryRodOption, ItemTile, TabBar>();
}

// The shop's item types, such as UIShopBaitItem and BaitItemShop, have no include of their own and
// come in with the panels' headers. Those two names are different classes, as are their
// counterparts for boats and rods, so both lists are needed.
void RegisterShops() {
    using namespace Game;
    Types::Register<ShopGUI, UIShopBait, UIShopBaitItem, UIShopBoat, UIShopBoatItem, UIShopRod, UIShopRodItem>();
    Types::Register<BaitPanelShop, BaitItemShop, BoatPanelShop, BoatItemShop, RodPanelShop, RodItemShop>();
}

void RegisterSettings() {
    using namespace Game;
    Types::Register<Settings, SettingsToggle, SettingScreen, SettingOption>();
}

// InteractiveOptionUI has no header of its own among the includes. The conversation's UI types are
// here, but ConversationManager is in RegisterDialogue.
void RegisterPrompts() {
    using namespace Game;
    Types::Register<PlayerMissionInteract, ConversationUIManager, ConversationOptionUI, InteractiveOptionUI,
                    InteractiveGUI, KeeperManners>();
}

// The directive opens Game only, so the types in talvenor keep their qualifier. LightHouseObject
// and MissionObject come from game/missions, yet are listed with the dialogue.
void RegisterDialogue() {
    using namespace Game;
    Types::Register<talvenor::DialogBehaviour, talvenor::DialogDisplayer, talvenor::SentencePanel,
                    talvenor::AnswerPanel, ConversationManager, TestDialogStarter, LightHouseObject, MissionObject>();
}

void RegisterPlayer() {
    using namespace Game;
    Types::Register<Player, PlayerControl, PlayerGUI, PlayerInteractive, PlayerStats, PlayerAnimator>();
    Types::Register<Character, CharacterAnimator, CharacterCamera, CharacterControl, CharacterRenderer>();
    // Places and people in the world rather than parts of the player. WaypointMap comes from
    // game/anglers and FishingArea from game/fishing, so RegisterAnglers and RegisterFishing do
    // not list them.
    Types::Register<Island, Ladder, NPC, LockZoneCollider, SpecialZoneCollider, WaypointMap, FishingArea>();
}

void RegisterFishing() {
    using namespace Game;
    Types::Register<CastAligner, Fish, FishingController, FishingGUI, FishingLine, FishingNoticeLookAtCamera,
                    FishingRodTarget, FishingStreak, RodAnimator>();
}

// The anglers' own types come first, then the fishing battle from game/battle. WaypointMap, though
// included from game/anglers, is already in RegisterPlayer.
void RegisterAnglers() {
    using namespace Game;
    Types::Register<AI, AIAvoidance, AIBoat, AIFishingController, AIManager, AINavmesh, AIWaypoint>();
    Types::Register<AIFishingBattle, FishingBattleControl, FishingBattleInitiationArea, FishingBattleProgressUI,
                    FishingBattleScoreUI>();
}

void RegisterBoats() {
    using namespace Game;
    // BoatFloating needs its qualifier even with Game opened: the global class of the same name is
    // visible too, and the bare name would be ambiguous. This one goes through Register like its
    // neighbours, while RegisterWorld gives the global one an explicit name.
    Types::Register<BoatController, BoatControllerUI, Game::BoatFloating, BoatManager, BoatObjectManager, BoatZoneSpawn,
                    PlayerBoatInteract, UIBoatInteract>();
    // The arrows, icons and targets of missions are registered with the boats. IconArrowGUI has no
    // include of its own and arrives through another header.
    Types::Register<IconArrowGUI, MissionArrowGUI, MissionAttachTargetObject, MissionTargetIcon,
                    MissionTargetObjectManager>();
}

// Only part of what is included from game/missions. The rest is spread over RegisterWidgets,
// RegisterDialogue, RegisterBoats and RegisterTutorial, so search the whole file before adding a
// mission type, or it may end up listed twice.
void RegisterMissions() {
    using namespace Game;
    Types::Register<MissionManager, MissionOptionUI, MissionRewardUI, MissionRewardSlotUI, ZoneLockMap>();
}

void RegisterTutorial() {
    using namespace Game;
    Types::Register<IDButtonManager, ObjectIDAttachButton, TutorialManager, HandTutorial,
                    ImageTutorialCheckHandInteract>();
    // Progression and reward claims come from game/screens, and the mission types below from
    // game/missions; neither is part of game/tutorial.
    Types::Register<ProgressionManager, RewardClaimEffect, RewardClaimGUI, RewardClaimInfor>();
    Types::Register<CollectionMinigameMission, ItemCollectionMinigame, LocalTargetMission, Mission_1_15_CutsceneShark,
                    Mission_Cheat>();
}

}  // namespace

// A new group needs its call here as well as its definition. By the time this returns, the whole
// set must be in place, since App goes straight on to its prepare step and the first scene.
void RegisterTypes() {
    RegisterStartUp();
    RegisterFramework();
    RegisterData();
    RegisterWorld();
    RegisterViews();
    RegisterPopups();
    RegisterUiHelpers();
    // Runs before the animations, although its definition stands after the prompts: the calls here
    // set the order, not the definitions above.
    RegisterDialogue();
    RegisterAnimations();
    RegisterCollectEffect();
    RegisterWidgets();
    RegisterInventory();
    RegisterShops();
    RegisterSettings();
    RegisterPrompts();
    RegisterPlayer();
    RegisterFishing();
    RegisterAnglers();
    RegisterBoats();
    RegisterMissions();
    RegisterTutorial();
}

}  // namespace app
