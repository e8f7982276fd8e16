#pragma once

#include "kivro/effects/LCollectStepActionMove.h"

namespace Kivro {

// A collect step that moves the copy in a straight line.
class LCollectStepActionMoveStraight : public LCollectStepActionMove {};

}  // namespace Kivro
