#include "app/RegisteredTypes.h"

#include "host/content/Types.h"
#include "kivro/core/MonoCallback.h"

namespace app {
namespace {

using host::Types;

void RegisterFramework() {
    using namespace Kivro;
    Types::Register<MonoCallback>();
}

}  // namespace

void RegisterTypes() {
    RegisterFramework();
}

}  // namespace app
