#include "app/RegisteredTypes.h"

#include "game/world/AnimationController.h"
#include "game/world/BoatFloating.h"
#include "game/world/BoneMapper.h"
#include "game/world/CameraDepthTextureMode.h"
#include "game/world/CheckFPS.h"
#include "game/world/LookAtCamera.h"
#include "game/world/PlayerFader.h"
#include "game/world/RandomBehavior.h"
#include "game/world/RuntimeMeshCombiner.h"
#include "game/world/SetUVChannel.h"
#include "game/world/Test.h"
#include "game/world/WaterRefractionCapture.h"
#include "host/content/Types.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/core/MonoCallback.h"

namespace app {
namespace {

using host::Types;

void RegisterFramework() {
    using namespace Kivro;
    Types::Register<MonoCallback, AudioManager>();
}

void RegisterWorld() {
    using namespace Game;
    Types::Register<AnimationController, BoneMapper, CameraDepthTextureMode, CheckFPS, LookAtCamera, PlayerFader,
                    RandomBehavior, RuntimeMeshCombiner, SetUVChannel, Test, WaterRefractionCapture>();
    Types::RegisterAs<::BoatFloating>("SeaBoatFloating");
}

}  // namespace

void RegisterTypes() {
    RegisterFramework();
    RegisterWorld();
}

}  // namespace app
