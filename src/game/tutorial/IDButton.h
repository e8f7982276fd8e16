#pragma once

#include "host/content/Asset.h"

namespace Game {

// Names a button that a tutorial step or a reward can point at.
class IDButton : public host::Asset {
public:
    const std::string& idString() const { return Name(); }
};

}  // namespace Game
