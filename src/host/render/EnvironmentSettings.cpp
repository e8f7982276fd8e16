#include "host/render/EnvironmentSettings.h"

namespace host {

void EnvironmentSettings::OnCreate() {
    s_inForce = this;
    Environment::Current() = _settings;
    // The game changes the sky as it runs, and the next load of the scene must not inherit that.
    if (_settings.sky) Environment::Current().sky = _settings.sky->Copy();
}

void EnvironmentSettings::OnDestroy() {
    if (!s_inForce || s_inForce.Get() == this) Environment::Current() = {};
}

}  // namespace host
