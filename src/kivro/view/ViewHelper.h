#pragma once

#include "host/scene/Template.h"
#include "kivro/view/View.h"

namespace Kivro {

// The way to open a screen.
class ViewHelper {
public:
    // Loads the screen and opens it over the others. It answers as the opening starts, with nothing if another push was
    // still loading. The push does not depend on its caller, who may ignore the answer; a failure then goes to the log.
    static host::Future<host::Ref<View>> PushAsync(host::AssetRef<host::Template> screen);
};

}  // namespace Kivro
