/*
 * Gives the shared instance its storage; OnCreate in the header assigns it.
 */
#include "orvane/sdk/SceneManager.h"

namespace Orvane {

host::Ref<SceneManager> SceneManager::INSTANCE;

}  // namespace Orvane
