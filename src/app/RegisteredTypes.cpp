#include "app/RegisteredTypes.h"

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

}  // namespace

void RegisterTypes() {
    RegisterFramework();
}

}  // namespace app
