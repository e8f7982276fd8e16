#pragma once

#include <string>

#include "host/scene/Scene.h"
#include "host/ui/Pointer.h"

namespace OrvaneCommon {

// Plays a named sound of the registry when a finger comes down on its control.
class BtnSound : public host::Component, public host::PressHandler {
public:
    void Describe(host::Fields& field) override;  // soundName

    void OnPointerDown(const host::PointerEvent&) override;

    std::string soundName = "Click";
};

}  // namespace OrvaneCommon
